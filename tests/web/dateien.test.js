"use strict";
// Files in the page: loading through the file chooser, saving the bytes
// the window saves (as a download, or back into the file the browser let
// the page choose), and the table kept across a reload.
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const {describe, test} = require("node:test");
const web = require("./support");

// The file that a click on "Speichern" downloads into dir, once it is whole.
async function DownloadOfSave(page, dir, name) {
    const session = await page.browser().target().createCDPSession();
    await session.send("Browser.setDownloadBehavior", {
        behavior: "allow", downloadPath: dir, browserContextId: page.browserContext().id, eventsEnabled: true,
    });
    const done = new Promise((resolve) => session.on("Browser.downloadProgress", (event) => {
        if (event.state === "completed")
            resolve();
    }));
    await page.click("#SpeichernSpeedButton");
    await done;
    await session.detach();
    return fs.readFileSync(path.join(dir, name));
}

async function Cells(page) {
    return page.evaluate(() => [...document.querySelectorAll("#PrgStringGrid td[data-hs]")]
        .map((td) => td.dataset.hs + "=" + td.textContent));
}

// The window's save dialog is the browser's; here it is not offered.
const kNoSavePicker = () => {
    window.showSaveFilePicker = undefined;
};

describe("files", () => {
    const suite = web.SharedBrowser();
    const dir = web.TempDir();

    test("a file chosen in the file chooser fills the table and names the page", async () => {
        const page = await web.OpenPage(suite.browser);
        await web.ChooseFiles(page, [path.join(web.kExamples, "countdown.asm")]);
        const cells = await Cells(page);
        assert.deepEqual(cells.slice(0, 4), ["900=MOV 1", "901=931", "902=CJP", "903=910"]);
        assert.equal(await page.title(), "Kelvaro – countdown.asm");
        web.AssertNothingLeft(page);
        await page.browserContext().close();
    });

    test("a file that is no program gives the load's error", async () => {
        const page = await web.OpenPage(suite.browser);
        const empty = path.join(dir, "leer.asm");
        fs.writeFileSync(empty, "");
        await web.ChooseFiles(page, [empty]);
        const expected = web.Runner([empty]);
        assert.equal(await web.TakeMessage(page), expected.error);
        await page.browserContext().close();
    });

    test("saving after a run downloads the bytes kelvaro-run saves, under the loaded name", async () => {
        const page = await web.OpenPage(suite.browser, {beforeStart: kNoSavePicker});
        const file = path.join(web.kExamples, "countdown.asm");
        await web.ChooseFiles(page, [file]);
        await page.click("#AblaufButton");
        const downloads = web.TempDir();
        const saved = await DownloadOfSave(page, downloads, "countdown.asm");
        const expectedFile = path.join(dir, "erwartet.asm");
        web.Runner(["--save", expectedFile, file]);
        assert.deepEqual(saved, fs.readFileSync(expectedFile));
        web.AssertNothingLeft(page);
        await page.browserContext().close();
    });

    test("a typed program is saved in Windows-1252 with CR LF and the header row", async () => {
        const page = await web.OpenPage(suite.browser, {beforeStart: kNoSavePicker});
        await web.TypeProgram(page, ["MOV 0", "Grüße"]);
        const saved = await DownloadOfSave(page, web.TempDir(), "programm.asm");
        assert.deepEqual(saved, Buffer.from("Inhalt\r\nMOV 0\r\nGr\xfc\xdfe\r\n\r\n\r\n", "latin1"));
        await page.browserContext().close();
    });

    test("where the browser lets the page choose a file, saving writes back to it", async () => {
        const page = await web.OpenPage(suite.browser, {
            beforeStart: () => {
                window.geschrieben = [];
                window.gefragt = 0;
                window.showSaveFilePicker = async (options) => {
                    window.gefragt += 1;
                    window.vorgeschlagen = options.suggestedName;
                    return {
                        name: "meins.asm",
                        createWritable: async () => ({
                            write: async (bytes) => window.geschrieben.push([...bytes]),
                            close: async () => {},
                        }),
                    };
                };
            },
        });
        await web.TypeProgram(page, ["JMP", "900"]);
        await page.click("#SpeichernSpeedButton");
        await page.waitForFunction(() => window.geschrieben.length === 1);
        // The speed button took no focus: the keys still go to the table.
        await page.keyboard.press("ArrowUp");
        await page.keyboard.type("1");
        await page.click("#SpeichernSpeedButton");
        await page.waitForFunction(() => window.geschrieben.length === 2);
        const state = await page.evaluate(() => ({gefragt: window.gefragt, vorgeschlagen: window.vorgeschlagen,
                                                    geschrieben: window.geschrieben}));
        assert.equal(state.gefragt, 1);
        assert.equal(state.vorgeschlagen, "programm.asm");
        assert.equal(Buffer.from(state.geschrieben[1]).toString("latin1"), "Inhalt\r\nJMP\r\n1\r\n\r\n\r\n");
        assert.equal(await page.title(), "Kelvaro – meins.asm");
        await page.browserContext().close();
    });

    test("a reload keeps the table and offers to drop it", async () => {
        const page = await web.OpenPage(suite.browser);
        await web.TypeProgram(page, ["MOV 0", "7", "STO", "950"]);
        await page.waitForFunction(() => (localStorage.getItem("kelvaro.tabelle") || "").includes("950"));
        const before = await Cells(page);
        await page.reload();
        await web.WaitReady(page);
        assert.deepEqual(await Cells(page), before);
        assert.equal(await page.$eval("#Wiederhergestellt", (element) => element.hidden), false);
        await page.click("#VerwerfenButton");
        await page.reload();
        await web.WaitReady(page);
        assert.deepEqual(await Cells(page), ["900=", "901=", "902=", "903="]);
        assert.equal(await page.$eval("#Wiederhergestellt", (element) => element.hidden), true);
        web.AssertNothingLeft(page);
        await page.browserContext().close();
    });
});
