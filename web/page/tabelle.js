"use strict";
// PrgStringGrid: the program table as the window's grid. Row r of the
// table (from 1) is index r - 1 of the body; the header row is the head.
// Every key and click goes to the workplace, which grows the table, and
// what is typed is stored at once, as in the window.
const Tabelle = {
    grid: null,
    rows: null,
    editor: null, // the open cell editor, an input in the current cell
    editorRow: -1,

    Create() {
        this.grid = document.getElementById("PrgStringGrid");
        const scroller = document.getElementById("PrgStringGridScroll");
        this.rows = new TSichtbareZeilen(scroller, this.grid.tBodies[0], () => this.MakeRow(), (tr, i) => this.FillRow(tr, i + 1));
        this.grid.addEventListener("keydown", (event) => this.KeyDown(event));
        this.grid.addEventListener("mousedown", (event) => this.MouseDown(event));
        this.grid.addEventListener("dblclick", (event) => this.DoubleClick(event));
        this.grid.addEventListener("paste", (event) => this.PasteEvent(event));
        scroller.addEventListener("wheel", () => Ausfuehren(() => A.KeyOrClickInTable()), {passive: true});
    },

    MakeRow() {
        const tr = document.createElement("tr");
        const hs = document.createElement("td");
        hs.className = "hs";
        const inhalt = document.createElement("td");
        inhalt.setAttribute("role", "gridcell");
        tr.append(hs, inhalt);
        return tr;
    },

    FillRow(tr, row) {
        const [hs, inhalt] = tr.cells;
        tr.dataset.row = row;
        SetText(hs, A.GetCell(0, row));
        hs.classList.toggle("haltepunkt", A.IsHaltepunkt(row));
        hs.title = A.IsHaltepunkt(row) ? "Haltepunkt" : "";
        inhalt.dataset.hs = hs.textContent;
        const aktuell = row === A.CurrentRow();
        inhalt.classList.toggle("aktuell", aktuell);
        inhalt.setAttribute("aria-selected", aktuell ? "true" : "false");
        inhalt.id = aktuell ? "AktuelleZelle" : "";
        tr.classList.toggle("naechster", row === A.NextBefehlRow());
        tr.classList.toggle("geschrieben", row === A.WrittenRow());
        tr.classList.toggle("gewaehlt", Protokoll.current >= 0 && row === A.BefehlRowOfStep(Protokoll.current));
        if (row === this.editorRow && this.editor) {
            if (this.editor.parentElement !== inhalt)
                inhalt.replaceChildren(this.editor);
        } else {
            SetText(inhalt, A.GetCell(1, row));
        }
    },

    Refresh() {
        const head = this.grid.tHead.rows[0].cells;
        SetText(head[0], A.GetCell(0, 0));
        SetText(head[1], A.GetCell(1, 0));
        if (this.editor && this.editorRow !== A.CurrentRow())
            this.CloseEditor();
        const editorHadFocus = this.editor && document.activeElement === this.editor;
        this.rows.SetCount(A.RowCount() - 1);
        if (editorHadFocus && document.activeElement !== this.editor)
            this.editor.focus();
        this.grid.setAttribute("aria-activedescendant", "AktuelleZelle");
    },

    ShowCurrent() {
        this.rows.Reveal(A.CurrentRow() - 1);
    },

    OpenEditor(text) {
        const row = A.CurrentRow();
        this.CloseEditor();
        const input = document.createElement("input");
        input.type = "text";
        input.setAttribute("aria-label", "Inhalt von HS " + A.GetCell(0, row));
        input.value = text === undefined ? A.GetCell(1, row) : text;
        input.addEventListener("input", () => Ausfuehren(() => A.TypeIntoCell(this.editorRow, input.value)));
        this.editor = input;
        this.editorRow = row;
        this.ShowCurrent();
        this.Refresh();
        input.focus();
        input.setSelectionRange(input.value.length, input.value.length);
        if (text !== undefined)
            Ausfuehren(() => A.TypeIntoCell(row, text));
    },

    CloseEditor() {
        if (!this.editor)
            return;
        const hadFocus = document.activeElement === this.editor;
        const row = this.editorRow;
        this.editor = null;
        this.editorRow = -1;
        const tr = this.rows.RowAt(row - 1);
        if (tr)
            this.FillRow(tr, row);
        if (hadFocus)
            this.grid.focus();
    },

    // The keys that move the current cell, with the row they move it to;
    // the workplace keeps it within the table.
    Target(event) {
        const row = A.CurrentRow();
        const page = Math.max(1, Math.floor(this.rows.scroller.clientHeight / this.rows.rowHeight) - 1);
        switch (event.key) {
        case "ArrowUp": return row - 1;
        case "ArrowDown": return row + 1;
        case "PageUp": return row - page;
        case "PageDown": return row + page;
        case "Home": return event.ctrlKey ? 1 : null;
        case "End": return event.ctrlKey ? A.RowCount() - 1 : null;
        default: return null;
        }
    },

    KeyDown(event) {
        // Tab leaves the table; the function keys belong to the menus' items.
        const functionKey = /^F[0-9]+$/.test(event.key);
        if (event.key === "Tab" || functionKey || event.isComposing)
            return;
        Ausfuehren(() => A.KeyOrClickInTable());
        const target = this.Target(event);
        if (target !== null) {
            event.preventDefault();
            this.CloseEditor();
            this.MoveTo(target);
        } else if (event.key === "Enter" || event.key === "Escape") {
            event.preventDefault();
            if (this.editor)
                this.CloseEditor();
            else if (event.key === "Enter")
                this.OpenEditor();
        } else if (!this.editor && event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
            event.preventDefault();
            this.OpenEditor(event.key);
        }
    },

    MoveTo(row) {
        // The key already had the table grow where it had to; a move changes no text.
        Ausfuehren(() => A.ChooseRow(row));
        this.ShowCurrent();
    },

    RowOfEvent(event) {
        const td = event.target.closest("td");
        if (!td || !td.parentElement.dataset.row)
            return null;
        return {row: Number(td.parentElement.dataset.row), hs: td.classList.contains("hs")};
    },

    MouseDown(event) {
        const cell = this.RowOfEvent(event);
        if (!cell || cell.hs || event.button !== 0 || event.detail > 1)
            return;
        if (event.target === this.editor)
            return;
        event.preventDefault();
        this.grid.focus();
        if (cell.row === A.CurrentRow()) {
            this.OpenEditor();
        } else {
            this.CloseEditor();
            Ausfuehren(() => A.ChooseRow(cell.row));
        }
        Ausfuehren(() => A.KeyOrClickInTable());
    },

    DoubleClick(event) {
        const cell = this.RowOfEvent(event);
        if (cell && cell.hs)
            Ausfuehren(() => A.ToggleHaltepunkt(cell.row));
    },

    PasteEvent(event) {
        if (event.target === this.editor)
            return;
        event.preventDefault();
        const text = event.clipboardData.getData("text/plain");
        Ausfuehren(() => A.Paste(text));
    },
};
