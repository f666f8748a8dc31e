"use strict";
// The table's operations from the page's buttons and keys: a paste, a pair
// of rows inserted and deleted, "Neu", and "Prg-Check" with one box per
// notice, as kelvaro-run --check prints them.
const assert = require("node:assert/strict");
const {describe, test} = require("node:test");
const web = require("./support");

async function Contents(page) {
    return page.evaluate(() => {
        const texts = [];
        for (let row = 1; row < A.RowCount(); ++row)
            texts.push(A.GetCell(1, row));
        return texts;
    });
}

describe("the table", () => {
    const suite = web.SharedBrowser();

    test("a paste fills the rows from the current one, and the table grows", async () => {
        const page = await web.OpenPage(suite.browser);
        await page.click('#PrgStringGrid td[data-hs="901"]');
        await page.$eval("#PrgStringGrid", (grid) => {
            const data = new DataTransfer();
            data.setData("text/plain", "MOV 0\n5\nSTO\n950\n");
            grid.dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true}));
        });
        const contents = await Contents(page);
        assert.deepEqual(contents.slice(0, 5), ["", "MOV 0", "5", "STO", "950"]);
        assert.ok(await page.$('#PrgStringGrid td[data-hs="904"]'));
        await page.browserContext().close();
    });

    test("a pair of rows inserted and deleted at the current row, then Neu", async () => {
        const page = await web.OpenPage(suite.browser);
        await web.TypeProgram(page, ["MOV 0", "1", "ADD 0", "2"]);
        await page.click('#PrgStringGrid td[data-hs="902"]');
        await page.click("#EinfuegenButton");
        assert.deepEqual((await Contents(page)).slice(0, 6), ["MOV 0", "1", "", "", "ADD 0", "2"]);
        await page.click("#LoeschenButton");
        assert.deepEqual((await Contents(page)).slice(0, 4), ["MOV 0", "1", "ADD 0", "2"]);
        await page.click("#ResetButton");
        assert.ok((await Contents(page)).every((text) => text === ""));
        await page.browserContext().close();
    });

    test("Prg-Check shows one box per notice, each waited for", async () => {
        const page = await web.OpenPage(suite.browser);
        const lines = ["MOV 0", "1", "HOP", "2", "xyz", "3"];
        await web.TypeProgram(page, lines);
        await page.click("#CheckButton");
        const boxes = [];
        for (let message; (message = await web.TakeMessage(page)) !== null;)
            boxes.push(message);
        const expected = web.Runner(["--check", web.WriteProgram(web.TempDir(), "p.asm", lines)]);
        assert.deepEqual(boxes, expected.lines);
        await page.click("#ResetButton");
        await page.click("#CheckButton");
        assert.equal(await web.TakeMessage(page), "keine unbekannten Befehle");
        await page.browserContext().close();
    });
});
