"use strict";
// The page's figures, printed, not judged: its start until ready from disk,
// a run of 16000 steps with three watches from the click on "Ablauf
// starten" until the protocol is painted, and a scroll to its end; beside
// them the window's figure for the same run from its timing program. What
// is checked is that the run gives all its rows and paints only those in view.
const assert = require("node:assert/strict");
const fs = require("node:fs");
const {spawnSync} = require("node:child_process");
const {describe, test} = require("node:test");
const web = require("./support");

const kRepeats = 5;

function Median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

function Print(what, value, unit = "ms") {
    process.stdout.write(`# ${what.padEnd(52)} ${value.toFixed(2).padStart(9)} ${unit}\n`);
}

// The window's "clicked until painted" for its run of 16001 rows.
function WindowFigure() {
    const program = process.env.KELVARO_WINDOW_TIMING;
    if (!program || !fs.existsSync(program))
        return null;
    const result = spawnSync(program, [], {encoding: "utf8", env: {...process.env, QT_QPA_PLATFORM: "offscreen"}, timeout: 300000});
    const match = /clicked until painted:\s*([0-9.]+) ms/.exec(result.stdout || "");
    return match ? Number(match[1]) : null;
}

// From the click until the page has laid out what it shows, the work the
// window's figure counts: its repaint is drawn at once.
async function ClickToLaidOut(page, selector) {
    return page.evaluate((selector) => {
        const start = performance.now();
        document.querySelector(selector).click();
        document.getElementById("AblaufListView").getBoundingClientRect();
        return performance.now() - start;
    }, selector);
}

// From the click until the frame after it has been painted.
async function ClickToPainted(page, selector) {
    return page.evaluate((selector) => new Promise((resolve) => {
        const start = performance.now();
        document.querySelector(selector).click();
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
    }), selector);
}

describe("speed", () => {
    const suite = web.SharedBrowser();

    test("the start until ready", async () => {
        const starts = [];
        for (let i = 0; i < kRepeats; ++i) {
            const page = await web.OpenPage(suite.browser);
            starts.push(await page.evaluate(() => window.kelvaroBereit));
            web.AssertNothingLeft(page);
            await page.browserContext().close();
        }
        Print("start until ready (median of 5)", Median(starts));
        Print("size of kelvaro.html", fs.statSync(process.env.KELVARO_HTML).size / 1024, "KB");
    });

    test("16000 steps with three watches, clicked until painted, and scrolled", async () => {
        const page = await web.OpenPage(suite.browser);
        await web.TypeProgram(page, ["ADD 0", "1", "JMP", "900"]);
        await web.SetSettings(page, {watches: [901, 903, 950]});
        const runs = [];
        const laidOut = [];
        for (let i = 0; i < kRepeats; ++i) {
            runs.push(await ClickToPainted(page, "#AblaufButton"));
            laidOut.push(await ClickToLaidOut(page, "#AblaufButton"));
        }
        const shown = await page.evaluate(() => ({
            rows: A.ProtokollRows(),
            made: document.querySelectorAll("#AblaufListView tbody tr:not(.platz)").length,
        }));
        assert.equal(shown.rows, 16001);
        assert.ok(shown.made < 100, `${shown.made} rows made for the view`);
        const scroll = await page.evaluate(() => new Promise((resolve) => {
            const scroller = document.getElementById("AblaufListViewScroll");
            const start = performance.now();
            scroller.scrollTop = scroller.scrollHeight;
            requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
        }));
        const last = await page.$$eval("#AblaufListView tbody tr:not(.platz)", (rows) => rows[rows.length - 1].cells[0].textContent);
        assert.equal(last, "16000");
        const run = Median(runs);
        Print("16000 steps, 3 watches: click until painted", run);
        Print("16000 steps, 3 watches: click until laid out", Median(laidOut));
        Print("scrolled to the protocol's end until painted", scroll);
        const window = WindowFigure();
        if (window !== null) {
            Print("the window's run: click until painted", window);
            process.stdout.write(`# page / window: ${(run / window).toFixed(2)} painted, ` +
                                 `${(Median(laidOut) / window).toFixed(2)} laid out (goal: at most 2)\n`);
        }
        web.AssertNothingLeft(page);
        await page.browserContext().close();
    });
});
