"use strict";
// What the browser tests share: Debian's chromium headless on the built
// page, every request that would leave the page recorded and refused, and
// the page's controls driven by their ids as a pupil drives them.
const assert = require("node:assert/strict");
const {spawnSync} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const {after, before} = require("node:test");
const puppeteer = require("puppeteer-core");

const kPage = process.env.KELVARO_HTML;
const kRunner = process.env.KELVARO_RUN;
const kExamples = process.env.KELVARO_EXAMPLES;
const kPageUrl = "file://" + kPage;

async function Launch() {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-extensions"],
    });
}

// The suite's browser, launched before its tests and closed after them.
function SharedBrowser() {
    const shared = {browser: null};
    before(async () => {
        shared.browser = await Launch();
    });
    after(async () => shared.browser.close());
    return shared;
}

// A fresh page of its own profile; page.outside lists every request that
// was not the page's own file.
async function OpenPage(browser, {beforeStart} = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.outside = [];
    page.errors = [];
    page.on("pageerror", (error) => page.errors.push(error.message));
    await page.setRequestInterception(true);
    page.on("request", (request) => {
        const url = request.url();
        if (url === kPageUrl || url.startsWith("data:") || url.startsWith("blob:"))
            return request.continue();
        page.outside.push(url);
        return request.abort();
    });
    if (beforeStart)
        await page.evaluateOnNewDocument(beforeStart);
    await page.setViewport({width: 1280, height: 900});
    await page.goto(kPageUrl);
    await WaitReady(page);
    return page;
}

async function WaitReady(page) {
    await page.waitForSelector("html[data-bereit]", {timeout: 20000});
}

// Each text into the next cell from HS 900 on, as typed: a click on the
// first cell, the characters, Down after each.
async function TypeProgram(page, lines) {
    await page.click('#PrgStringGrid td[data-hs="900"]');
    for (const line of lines) {
        if (line !== "")
            await page.keyboard.type(line);
        await page.keyboard.press("ArrowDown");
    }
}

// The files through "Laden", as chosen in the browser's file chooser.
async function ChooseFiles(page, files) {
    const read = await page.$eval("#OpenDialog", (input) => Number(input.dataset.gelesen || 0));
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#LadenSpeedButton")]);
    await chooser.accept(files);
    await page.waitForFunction((read) => Number(document.getElementById("OpenDialog").dataset.gelesen || 0) > read, {}, read);
}

// The run's settings into the controls; limit null leaves the limiter off.
async function SetSettings(page, {limit = null, watches = []} = {}) {
    await page.evaluate((limit, watches) => {
        document.getElementById("BegrenzerCheckBox").checked = limit !== null;
        if (limit !== null)
            document.getElementById("EndlosSpinEdit").value = String(limit);
        for (let slot = 0; slot < 3; ++slot) {
            document.getElementById(`Speicher${slot + 1}CheckBox`).checked = slot < watches.length;
            if (slot < watches.length)
                document.getElementById(`Speicher${slot + 1}SpinEdit`).value = String(watches[slot]);
        }
    }, limit, watches);
}

// The protocol as the page shows it: the captions, then every row, read
// while scrolling through the list, as lines of tab-separated fields.
async function ProtocolLines(page) {
    return page.evaluate(async () => {
        const scroller = document.getElementById("AblaufListViewScroll");
        const view = document.getElementById("AblaufListView");
        const captions = [...view.tHead.rows[0].cells].map((cell) => cell.textContent).join("\t");
        const rows = new Map();
        const take = () => {
            for (const tr of view.tBodies[0].rows)
                if (tr.dataset.row !== undefined)
                    rows.set(Number(tr.dataset.row), [...tr.cells].map((cell) => cell.textContent).join("\t"));
        };
        // The list makes its rows at the scroll event, after the page's own listener.
        const scrollTo = async (top) => {
            const before = scroller.scrollTop;
            const scrolled = new Promise((resolve) => scroller.addEventListener("scroll", resolve, {once: true}));
            scroller.scrollTop = top;
            if (scroller.scrollTop !== before)
                await scrolled;
            take();
            return scroller.scrollTop !== before;
        };
        await scrollTo(0);
        take();
        while (await scrollTo(scroller.scrollTop + scroller.clientHeight / 2))
            ;
        return [captions, ...[...rows.keys()].sort((a, b) => a - b).map((key) => rows.get(key))];
    });
}

// The box that is open, its text, and closes it with OK; null when none opens.
async function TakeMessage(page) {
    const open = await page.waitForFunction(() => document.getElementById("MeldungDialog").open, {timeout: 2000}).then(() => true, () => false);
    if (!open)
        return null;
    const text = await page.$eval("#MeldungText", (element) => element.textContent);
    await page.click("#MeldungOkButton");
    await page.waitForFunction(() => !document.getElementById("MeldungDialog").open || document.getElementById("MeldungText").textContent !== "");
    return text;
}

async function NoMessageOpen(page) {
    return page.$eval("#MeldungDialog", (dialog) => !dialog.open);
}

function TempDir() {
    return fs.mkdtempSync(path.join(os.tmpdir(), "kelvaro-web-"));
}

// A program file as the window writes one: the header line, one line per
// text, CR LF after each, in Windows-1252 (the test texts are ASCII).
function WriteProgram(dir, name, lines) {
    const file = path.join(dir, name);
    fs.writeFileSync(file, ["Inhalt", ...lines].map((line) => line + "\r\n").join(""), "latin1");
    return file;
}

// What kelvaro-run prints for the file: its lines and its error line.
function Runner(args) {
    const result = spawnSync(kRunner, args, {encoding: "utf8"});
    const lines = result.stdout.split("\n");
    if (lines[lines.length - 1] === "")
        lines.pop();
    return {lines, error: result.stderr.trim(), status: result.status};
}

function AssertNothingLeft(page) {
    assert.deepEqual(page.outside, [], "requests that left the page");
    assert.deepEqual(page.errors, [], "errors in the page's script");
}

module.exports = {
    SharedBrowser, OpenPage, WaitReady, TypeProgram, ChooseFiles, SetSettings, ProtocolLines, TakeMessage, NoMessageOpen,
    TempDir, WriteProgram, Runner, AssertNothingLeft, kExamples,
};
