"use strict";
// The page: the core started, the controls bound to the workplace's
// operations, what each operation changed shown, the boxes, the keys of
// stepping and the looks. No rule of the machine or the table is here:
// everything goes through the workplace.
let K = null; // the core's module
let A = null; // the workplace
let kTeil = null; // the bit of each part the workplace tells of

// The one way an operation runs: it returns the error box's text or "";
// the views show what it did, then the box opens.
function Ausfuehren(operation) {
    const error = operation();
    ShowChanges(A.TakeChanges());
    if (error)
        Melden(error);
}

function ShowChanges(parts) {
    // The protocol first: the table marks the command of its chosen row.
    if (parts & kTeil.Protokoll)
        Protokoll.Refresh();
    if (parts & (kTeil.Table | kTeil.Ablauf | kTeil.Haltepunkte | kTeil.Protokoll))
        Tabelle.Refresh();
    if (parts & (kTeil.Table | kTeil.Ablauf | kTeil.Protokoll))
        SetText(document.getElementById("StatusLeiste"), A.StatusText());
    if (parts & kTeil.Ablauf)
        ShowRunning();
    if (parts & kTeil.Aufgabe)
        Aufgabe.Refresh();
    if (parts & kTeil.FileName)
        document.title = A.FileName() ? "Kelvaro – " + A.FileName() : "Kelvaro";
    if (parts & kTeil.Table)
        Dateien.KeepSoon();
}

// The boxes: one at a time, each waited for, the page taking no input meanwhile.
const Meldungen = {queue: [], open: false};

function Melden(text) {
    return new Promise((resolve) => {
        Meldungen.queue.push({text, resolve});
        NextMeldung();
    });
}

function NextMeldung() {
    if (Meldungen.open || Meldungen.queue.length === 0)
        return;
    const {text, resolve} = Meldungen.queue.shift();
    const dialog = document.getElementById("MeldungDialog");
    const back = document.activeElement;
    document.getElementById("MeldungText").textContent = text;
    Meldungen.open = true;
    dialog.addEventListener("close", () => {
        Meldungen.open = false;
        if (back && back.focus)
            back.focus();
        resolve();
        NextMeldung();
    }, {once: true});
    dialog.showModal();
    document.getElementById("MeldungOkButton").focus();
}

// The spin fields: their texts read by the core's rule, clamped when they
// lose the focus, stepped by the arrow keys and buttons.
const kSpinFields = ["EndlosSpinEdit", "Speicher1SpinEdit", "Speicher2SpinEdit", "Speicher3SpinEdit"];

function SpinRange(input) {
    return [Number(input.dataset.min), Number(input.dataset.max)];
}

function ClampSpin(input) {
    input.value = K.ClampedSpinText(input.value, ...SpinRange(input));
}

function StepSpin(input, by) {
    input.value = K.SteppedSpinText(input.value, ...SpinRange(input), by);
}

function CreateSpin(input) {
    const arrows = document.createElement("div");
    arrows.className = "pfeile";
    for (const [text, by, label] of [["▲", 1, "höher"], ["▼", -1, "niedriger"]]) {
        const button = document.createElement("button");
        button.type = "button";
        button.tabIndex = -1;
        button.textContent = text;
        button.setAttribute("aria-label", input.getAttribute("aria-label") + " " + label);
        HoldToRepeat(button, () => StepSpin(input, by));
        arrows.append(button);
    }
    input.after(arrows);
    input.addEventListener("keydown", (event) => {
        if (event.key === "ArrowUp" || event.key === "ArrowDown") {
            event.preventDefault();
            StepSpin(input, event.key === "ArrowUp" ? 1 : -1);
        } else if (event.key === "Enter") {
            event.preventDefault();
        }
    });
    // Typed are digits, signs and the decimal separators; pasted may be anything.
    input.addEventListener("beforeinput", (event) => {
        if (event.inputType === "insertText" && !/^[0-9+\-.,]*$/.test(event.data || ""))
            event.preventDefault();
    });
    input.addEventListener("blur", () => ClampSpin(input));
    input.addEventListener("focus", () => input.select());
}

// A held arrow button steps again after 400 ms, then every 100 ms.
function HoldToRepeat(button, step) {
    let timer = 0;
    const stop = () => clearTimeout(timer);
    button.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        step();
        const again = (wait) => {
            timer = setTimeout(() => {
                step();
                again(100);
            }, wait);
        };
        again(400);
    });
    for (const end of ["pointerup", "pointerleave", "pointercancel"])
        button.addEventListener(end, stop);
}

// The run's settings as the controls hold them; the button that starts a
// run takes the focus first, so the fields are clamped by then.
function TakeSettings() {
    kSpinFields.forEach((id) => ClampSpin(document.getElementById(id)));
    const checked = (id) => document.getElementById(id).checked;
    const text = (id) => document.getElementById(id).value;
    const slots = (checked("Speicher1CheckBox") ? 1 : 0) | (checked("Speicher2CheckBox") ? 2 : 0)
        | (checked("Speicher3CheckBox") ? 4 : 0);
    A.SetSettings(checked("BegrenzerCheckBox"), text("EndlosSpinEdit"), slots, text("Speicher1SpinEdit"),
                  text("Speicher2SpinEdit"), text("Speicher3SpinEdit"));
}

function RunWith(operation) {
    Tabelle.CloseEditor();
    TakeSettings();
    Ausfuehren(operation);
}

async function PrgCheck() {
    Tabelle.CloseEditor();
    const outcome = A.PrgCheck();
    ShowChanges(A.TakeChanges());
    for (const notice of outcome.notices.split("\n").filter((line) => line !== ""))
        await Melden(notice);
    if (outcome.error)
        Melden(outcome.error);
}

const kButtons = {
    AblaufButton: () => RunWith(() => A.Run()),
    CheckButton: () => PrgCheck(),
    ResetButton: () => Ausfuehren(() => A.NewProgram()),
    EinfuegenButton: () => Ausfuehren(() => A.InsertTwoRows()),
    LoeschenButton: () => Ausfuehren(() => A.DeleteTwoRows()),
    EinzelschrittButton: () => RunWith(() => A.SingleStep()),
    SchrittZurueckButton: () => RunWith(() => A.StepBack()),
    StartenButton: () => RunWith(() => A.Continue()),
    HaltepunktButton: () => Ausfuehren(() => A.ToggleHaltepunkt(A.CurrentRow())),
    HaltepunkteLoeschenButton: () => Ausfuehren(() => A.ClearHaltepunkte()),
    VorfuehrenButton: () => Vorfuehrung.Start(),
    AnhaltenButton: () => Ausfuehren(() => A.StopVorfuehrung()),
};

// The demonstration's clock: a step at each tick, as long as the workplace
// says it plays; it stops at a breakpoint, at the end and at an error.
const Vorfuehrung = {
    timer: 0,

    Start() {
        if (A.IsVorfuehrungPlaying())
            return;
        RunWith(() => A.StartVorfuehrung());
        this.Next();
    },

    Next() {
        clearTimeout(this.timer);
        if (!A.IsVorfuehrungPlaying())
            return;
        const tempo = Number(document.getElementById("TempoSelect").value);
        this.timer = setTimeout(() => {
            Ausfuehren(() => A.StepVorfuehrung());
            this.Next();
        }, 1000 / tempo);
    },
};

// The keys of the window's menus: F8, Shift+F8, F9, F5, F7 and Esc, and F6 for the task.
function MenuKey(event) {
    if (Meldungen.open)
        return;
    if (event.ctrlKey || event.altKey || event.metaKey)
        return;
    const keys = {
        F8: event.shiftKey ? "SchrittZurueckButton" : "EinzelschrittButton",
        F9: "StartenButton",
        F5: "HaltepunktButton",
        F7: "VorfuehrenButton",
    };
    if (event.key === "Escape" && A.IsVorfuehrungPlaying())
        keys.Escape = "AnhaltenButton";
    if (keys[event.key]) {
        event.preventDefault();
        kButtons[keys[event.key]]();
    } else if (event.key === "F6") {
        event.preventDefault();
        Aufgabe.Check();
    }
}

function ShowRunning() {
    const running = A.IsRunning();
    document.getElementById("StartenButton").textContent = running ? "Fortsetzen" : "Starten";
    const playing = A.IsVorfuehrungPlaying();
    document.getElementById("AnhaltenButton").disabled = !playing;
    if (playing)
        Tabelle.CloseEditor();
    else
        clearTimeout(Vorfuehrung.timer);
}

const Aussehen = {
    Create() {
        const select = document.getElementById("AussehenSelect");
        let look = "system";
        try {
            look = localStorage.getItem("kelvaro.aussehen") || "system";
        } catch (error) {
            // No storage: the system's look.
        }
        select.value = look;
        this.Show(look);
        select.addEventListener("change", () => {
            this.Show(select.value);
            try {
                localStorage.setItem("kelvaro.aussehen", select.value);
            } catch (error) {
                // Kept for this visit only.
            }
        });
    },

    Show(look) {
        if (look === "system")
            delete document.documentElement.dataset.look;
        else
            document.documentElement.dataset.look = look;
    },
};

// The controls' names and descriptions for screen readers and their
// tooltips, as the window gives them.
function DescribeControls() {
    for (const text of K.ControlTexts()) {
        const element = document.getElementById(text.control);
        if (!element)
            continue;
        element.setAttribute("aria-label", text.name);
        element.setAttribute("aria-description", text.description);
        if (text.toolTip)
            element.title = text.toolTip;
    }
}

// A tablet narrower than the client area sees all of it, smaller.
function FitWidth() {
    const needed = 591 + 16;
    document.getElementById("Fenster").style.zoom = window.innerWidth < needed ? String(window.innerWidth / needed) : "";
}

async function Start() {
    K = await KelvaroCore();
    A = new K.Arbeitsplatz();
    kTeil = K.PartBits();
    DescribeControls();
    Tabelle.Create();
    Protokoll.Create();
    Dateien.Create();
    Aufgabe.Create();
    Info.Create();
    Aussehen.Create();
    kSpinFields.forEach((id) => CreateSpin(document.getElementById(id)));
    for (const [id, click] of Object.entries(kButtons))
        document.getElementById(id).addEventListener("click", click);
    // Speed buttons never take the focus: a click leaves it, and an open
    // cell editor, where they were.
    for (const button of document.querySelectorAll(".speed"))
        button.addEventListener("mousedown", (event) => event.preventDefault());
    document.getElementById("MeldungOkButton").addEventListener("click", () => document.getElementById("MeldungDialog").close());
    document.addEventListener("keydown", MenuKey);
    window.addEventListener("resize", FitWidth);
    FitWidth();
    ShowChanges(Object.values(kTeil).reduce((all, bit) => all | bit, 0));
    Dateien.Restore();
    A.TakeChanges();
    document.getElementById("AblaufListView").focus();
    document.documentElement.dataset.bereit = "ja";
    window.kelvaroBereit = performance.now();
}

Start();
