"use strict";
// The page as a program of its own: the window's object names as ids, with
// German labels, the looks that follow the system's wishes or the choice,
// and a width that fits a tablet.
const assert = require("node:assert/strict");
const {describe, test} = require("node:test");
const web = require("./support");

const kControls = [
    "PrgStringGrid", "AblaufButton", "CheckButton", "ResetButton", "LadenSpeedButton", "SpeichernSpeedButton",
    "InfoSpeedButton", "EinfuegenButton", "LoeschenButton", "BegrenzerCheckBox", "EndlosSpinEdit",
    "Speicher1CheckBox", "Speicher2CheckBox", "Speicher3CheckBox", "Speicher1SpinEdit", "Speicher2SpinEdit",
    "Speicher3SpinEdit", "AblaufListView",
];

// The system's wishes as the browser hands them to the page.
async function Wish(page, features) {
    const session = await page.createCDPSession();
    await session.send("Emulation.setEmulatedMedia", {features});
}

async function Look(page) {
    return page.evaluate(() => getComputedStyle(document.body).backgroundColor);
}

describe("the page", () => {
    const suite = web.SharedBrowser();

    test("every control carries the window's name and a German name for screen readers", async () => {
        const page = await web.OpenPage(suite.browser);
        const found = await page.evaluate((ids) => ids.map((id) => {
            const element = document.getElementById(id);
            if (!element)
                return id + ": missing";
            const label = element.getAttribute("aria-label") || element.labels?.[0]?.textContent || element.textContent;
            return label.trim() ? id : id + ": no name";
        }), kControls);
        assert.deepEqual(found, kControls);
        const tables = await page.evaluate(() => ["PrgStringGrid", "AblaufListView"].map((id) => document.getElementById(id).tagName));
        assert.deepEqual(tables, ["TABLE", "TABLE"]);
        assert.equal(await page.evaluate(() => document.activeElement.id), "AblaufListView");
        const places = await page.evaluate(() => ["AblaufButton", "AblaufListViewScroll"].map((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            const area = document.getElementById("ClientArea").getBoundingClientRect();
            return [box.left - area.left, box.top - area.top, box.width, box.height];
        }));
        assert.deepEqual(places, [[160, 16, 89, 25], [264, 8, 321, 409]]);
        await page.browserContext().close();
    });

    test("the looks follow the system until one is chosen, and the choice stays", async () => {
        const page = await web.OpenPage(suite.browser);
        const light = await Look(page);
        await Wish(page, [{name: "prefers-color-scheme", value: "dark"}]);
        const dark = await Look(page);
        await Wish(page, [{name: "prefers-color-scheme", value: "light"}, {name: "prefers-contrast", value: "more"}]);
        const contrast = await Look(page);
        assert.equal(new Set([light, dark, contrast]).size, 3);
        await Wish(page, [{name: "prefers-color-scheme", value: "light"}, {name: "prefers-contrast", value: "no-preference"}]);
        await page.select("#AussehenSelect", "dunkel");
        assert.equal(await Look(page), dark);
        await page.reload();
        await web.WaitReady(page);
        assert.equal(await Look(page), dark);
        await page.browserContext().close();
    });

    test("a tablet's narrow width shows the whole client area", async () => {
        const page = await web.OpenPage(suite.browser);
        await page.setViewport({width: 400, height: 700});
        await page.waitForFunction(() => document.getElementById("ClientArea").getBoundingClientRect().right <= 400);
        await page.browserContext().close();
    });
});
