"use strict";
// A task opened through "Laden" with the programs it names, checked with
// "Prüfen" and F6: the page shows what kelvaro-run --task prints, and the
// check leaves the table and the protocol as they were.
const assert = require("node:assert/strict");
const path = require("node:path");
const {describe, test} = require("node:test");
const web = require("./support");

const kAufgaben = () => path.join(web.kExamples, "aufgaben");

// kelvaro-run's lines for one hand-in without the file's name before them.
function RunnerResult(aufgabe, abgabe) {
    return web.Runner(["--task", path.join(kAufgaben(), aufgabe), path.join(kAufgaben(), abgabe)])
        .lines.map((line) => line.slice(line.indexOf(": ") + 2));
}

async function PageResult(page) {
    return page.evaluate(() => [
        ...[...document.querySelectorAll("#ErgebnisView tbody tr")].map((tr) => tr.cells[0].textContent + ": " + tr.cells[1].textContent),
        document.getElementById("ZusammenfassungLabel").textContent,
    ]);
}

describe("a task", () => {
    const suite = web.SharedBrowser();

    test("opened with its starting program, checked, then checked again with a solution", async () => {
        const page = await web.OpenPage(suite.browser);
        await web.ChooseFiles(page, ["summe.aufgabe", "summe-start.asm"].map((name) => path.join(kAufgaben(), name)));
        assert.equal(await page.$eval("#AufgabeForm", (form) => form.hidden), false);
        assert.equal(await page.$eval("#TitelLabel", (label) => label.textContent), "Summe zweier Zahlen");
        const start = await page.evaluate(() => A.GetCell(1, 1));
        assert.notEqual(start, "", "the starting program is in the table");
        await page.click("#PruefenButton");
        assert.deepEqual(await PageResult(page), RunnerResult("summe.aufgabe", "summe-start.asm"));
        assert.equal(await page.evaluate(() => A.ProtokollRows()), 0, "the check leaves the protocol");
        assert.equal(await page.evaluate(() => A.GetCell(1, 1)), start, "the check leaves the table");

        await web.ChooseFiles(page, [path.join(kAufgaben(), "summe-loesung.asm")]);
        await page.keyboard.press("F6");
        assert.deepEqual(await PageResult(page), RunnerResult("summe.aufgabe", "summe-loesung.asm"));
        web.AssertNothingLeft(page);
        await page.browserContext().close();
    });

    test("a hand-in with a fault names the failed cases and their cells", async () => {
        const page = await web.OpenPage(suite.browser);
        await web.ChooseFiles(page, ["division.aufgabe", "division-start.asm"].map((name) => path.join(kAufgaben(), name)));
        await web.ChooseFiles(page, [path.join(kAufgaben(), "division-abgabe.asm")]);
        await page.click("#PruefenButton");
        assert.deepEqual(await PageResult(page), RunnerResult("division.aufgabe", "division-abgabe.asm"));
        await page.browserContext().close();
    });

    test("a task without the program it names gives the load's error and stays closed", async () => {
        const page = await web.OpenPage(suite.browser);
        await web.ChooseFiles(page, [path.join(kAufgaben(), "summe.aufgabe")]);
        // Its starting program was not chosen with it.
        assert.equal(await web.TakeMessage(page), "Datei nicht gefunden.");
        assert.equal(await page.$eval("#AufgabeForm", (form) => form.hidden), true);
        await page.browserContext().close();
    });
});
