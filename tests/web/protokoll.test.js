"use strict";
// Programs typed into the page and run give the protocol and the error
// that kelvaro-run prints for the same program file.
const assert = require("node:assert/strict");
const path = require("node:path");
const {describe, test} = require("node:test");
const web = require("./support");

// The table grows by a row only when its last row holds text: a program
// with empty rows between is loaded, through the file chooser, as the
// examples are.
function Example(name) {
    return path.join(web.kExamples, name);
}

const kCases = [
    {name: "a sum with its cell watched", lines: ["MOV 0", "5", "ADD 0", "3", "STO", "950"], watches: [950]},
    {name: "three watches on a loop", file: Example("summe_1_bis_n.asm"), watches: [930, 931, 932]},
    {name: "the countdown example", file: Example("countdown.asm"), watches: [931]},
    {name: "the factorial example", file: Example("fakultaet.asm"), watches: [930, 931]},
    {name: "the division example", file: Example("division_mit_rest.asm"), watches: [930, 931, 932]},
    {name: "the maximum example", file: Example("maximum.asm"), watches: [940, 941, 942]},
    {name: "an endless loop under the limiter", lines: ["ADD 0", "1", "JMP", "900"], limit: 50},
    {name: "a limit beyond its range is clamped", lines: ["ADD 0", "1", "JMP", "900"], limit: 5000, runnerLimit: 1000},
    {name: "a write beyond the table", lines: ["MOV 0", "42", "STO", "990", "SET 1", "995"], watches: [990, 995]},
    {name: "a division by zero", lines: ["MOV 0", "7", "DIV 0", "0"]},
    {name: "a text that is no number", lines: ["MOV 0", "zwei"]},
    {name: "an address below the table", lines: ["MOV 1", "5"]},
    {name: "an unknown command", lines: ["MOV 0", "1", "HOP", "3"]},
    {name: "a jump past the last row", lines: ["JMP", "2000"]},
];

function RunnerArgs(testCase, file) {
    const args = [];
    const limit = testCase.runnerLimit ?? testCase.limit;
    if (limit !== undefined)
        args.push("--limit", String(limit));
    for (const address of testCase.watches ?? [])
        args.push("--watch", String(address));
    return [...args, file];
}

describe("a program typed and run", () => {
    const suite = web.SharedBrowser();
    const dir = web.TempDir();

    for (const testCase of kCases) {
        test(testCase.name, async () => {
            const page = await web.OpenPage(suite.browser);
            if (testCase.file)
                await web.ChooseFiles(page, [testCase.file]);
            else
                await web.TypeProgram(page, testCase.lines);
            await web.SetSettings(page, {limit: testCase.limit ?? null, watches: testCase.watches ?? []});
            await page.click("#AblaufButton");
            const error = await web.TakeMessage(page);
            const expected = web.Runner(RunnerArgs(testCase, testCase.file ?? web.WriteProgram(dir, "p.asm", testCase.lines)));
            assert.deepEqual(await web.ProtocolLines(page), expected.lines);
            assert.equal(error ?? "", expected.error);
            web.AssertNothingLeft(page);
            await page.browserContext().close();
        });
    }
});
