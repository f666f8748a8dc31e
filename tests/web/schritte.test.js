"use strict";
// Stepping in the page: F8 and its button step, Shift+F8 steps back and
// puts back what the step wrote, F5 sets a breakpoint at which a run
// stops, F9 goes on, F7 plays a demonstration that Esc stops, a protocol
// row's menu goes back to its step; the protocol is always a part of
// kelvaro-run's.
const assert = require("node:assert/strict");
const {before, describe, test} = require("node:test");
const web = require("./support");

const kProgram = ["MOV 0", "5", "ADD 0", "3", "STO", "950", "ADD 0", "1"];

async function State(page) {
    return page.evaluate(() => ({
        status: document.getElementById("StatusLeiste").textContent,
        next: [...document.querySelectorAll("#PrgStringGrid tr.naechster")].map((tr) => tr.cells[0].textContent),
        halt: [...document.querySelectorAll("#PrgStringGrid td.hs.haltepunkt")].map((td) => td.textContent),
        rows: A.ProtokollRows(),
        cell950: A.GetCell(1, 51),
        starten: document.getElementById("StartenButton").textContent,
    }));
}

describe("stepping", () => {
    const suite = web.SharedBrowser();
    let full;
    before(() => {
        full = web.Runner(["--watch", "950", web.WriteProgram(web.TempDir(), "p.asm", kProgram)]).lines;
    });

    async function Prepared() {
        const page = await web.OpenPage(suite.browser);
        await web.TypeProgram(page, kProgram);
        await web.SetSettings(page, {watches: [950]});
        return page;
    }

    test("single steps, a step back, and the marks of the next command", async () => {
        const page = await Prepared();
        await page.keyboard.press("F8");
        await page.click("#EinzelschrittButton");
        await page.keyboard.press("F8");
        let state = await State(page);
        assert.deepEqual(await web.ProtocolLines(page), full.slice(0, state.rows + 1));
        assert.deepEqual(state.next, ["904"]);
        assert.equal(state.starten, "Fortsetzen");
        await page.keyboard.press("F8");
        state = await State(page);
        assert.equal(state.cell950, "8");
        assert.deepEqual(state.next, ["906"]);
        await page.keyboard.down("Shift");
        await page.keyboard.press("F8");
        await page.keyboard.up("Shift");
        state = await State(page);
        assert.equal(state.cell950, "");
        assert.deepEqual(state.next, ["904"]);
        assert.deepEqual(await web.ProtocolLines(page), full.slice(0, state.rows + 1));
        assert.ok(await web.NoMessageOpen(page));
        web.AssertNothingLeft(page);
        await page.browserContext().close();
    });

    test("a run stops at a breakpoint and F9 goes on to the end", async () => {
        const page = await Prepared();
        await page.click('#PrgStringGrid td[data-hs="904"]');
        await page.keyboard.press("F5");
        let state = await State(page);
        assert.deepEqual(state.halt, ["904"]);
        await page.click("#AblaufButton");
        state = await State(page);
        assert.deepEqual(state.next, ["904"]);
        assert.equal(state.cell950, "");
        assert.deepEqual(await web.ProtocolLines(page), full.slice(0, 4));
        await page.keyboard.press("F9");
        assert.deepEqual(await web.ProtocolLines(page), full);
        state = await State(page);
        assert.equal(state.cell950, "8");
        assert.equal(state.starten, "Starten");
        await page.click("#HaltepunktButton");
        assert.deepEqual((await State(page)).halt, []);
        await page.browserContext().close();
    });

    test("a double click on an address sets and clears its breakpoint; all go at once", async () => {
        const page = await Prepared();
        await page.click('#PrgStringGrid tr[data-row="3"] td.hs', {clickCount: 2});
        assert.deepEqual((await State(page)).halt, ["902"]);
        await page.click('#PrgStringGrid tr[data-row="3"] td.hs', {clickCount: 2});
        assert.deepEqual((await State(page)).halt, []);
        for (const row of [1, 5])
            await page.click(`#PrgStringGrid tr[data-row="${row}"] td.hs`, {clickCount: 2});
        assert.deepEqual((await State(page)).halt, ["900", "904"]);
        await page.click("#HaltepunkteLoeschenButton");
        assert.deepEqual((await State(page)).halt, []);
        await page.browserContext().close();
    });

    test("a demonstration plays to the end at its tempo, and Esc stops one", async () => {
        const page = await Prepared();
        await page.select("#TempoSelect", "20");
        await page.keyboard.press("F7");
        await page.waitForFunction(() => !A.IsVorfuehrungPlaying());
        assert.deepEqual(await web.ProtocolLines(page), full);
        await page.select("#TempoSelect", "1");
        await page.click("#VorfuehrenButton");
        assert.equal(await page.$eval("#AnhaltenButton", (button) => button.disabled), false);
        await page.keyboard.press("Escape");
        const state = await State(page);
        assert.ok(state.rows < full.length - 1, "stopped before its end");
        assert.equal(await page.$eval("#AnhaltenButton", (button) => button.disabled), true);
        assert.equal(await page.evaluate(() => A.IsVorfuehrungPlaying()), false);
        await page.browserContext().close();
    });

    test("Zurück bis hier in a protocol row's menu takes the run back to that step", async () => {
        const page = await Prepared();
        for (let i = 0; i < 4; ++i)
            await page.keyboard.press("F8");
        assert.equal((await State(page)).cell950, "8");
        await page.click('#AblaufListView tr[data-row="2"] td', {button: "right"});
        await page.click("#ZurueckBisHierButton");
        const state = await State(page);
        assert.equal(state.rows, 3);
        assert.equal(state.cell950, "");
        assert.deepEqual(state.next, ["904"]);
        assert.equal(await page.$eval("#ProtokollMenu", (menu) => menu.hidden), true);
        await page.browserContext().close();
    });

    test("a protocol row chosen marks the command its step executed", async () => {
        const page = await Prepared();
        await page.click("#AblaufButton");
        await page.click('#AblaufListView tr[data-row="2"] td');
        const chosen = () => page.$$eval("#PrgStringGrid tr.gewaehlt", (rows) => rows.map((tr) => tr.cells[0].textContent));
        assert.deepEqual(await chosen(), ["902"]);
        await page.keyboard.press("ArrowDown");
        assert.deepEqual(await chosen(), ["904"]);
        await page.click("#AblaufButton");
        assert.deepEqual(await chosen(), []);
        await page.browserContext().close();
    });
});
