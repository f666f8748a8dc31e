"use strict";
// AblaufListView: the run's protocol, captions first, then one row per
// step; only the rows in view are made.
const Protokoll = {
    view: null,
    rows: null,
    shown: 0, // the rows shown at the last refresh
    chosen: -1, // the row whose menu was opened
    current: -1, // the row chosen by click or arrow key; its step's command is marked in the table

    Create() {
        this.view = document.getElementById("AblaufListView");
        const scroller = document.getElementById("AblaufListViewScroll");
        this.rows = new TSichtbareZeilen(scroller, this.view.tBodies[0], () => this.MakeRow(), (tr, i) => this.FillRow(tr, i));
        this.view.addEventListener("contextmenu", (event) => this.OpenMenu(event));
        this.view.addEventListener("mousedown", (event) => {
            const tr = event.target.closest("tr");
            if (tr && tr.dataset.row !== undefined)
                this.Choose(Number(tr.dataset.row));
        });
        this.view.addEventListener("keydown", (event) => {
            const by = {ArrowUp: -1, ArrowDown: 1}[event.key];
            if (by && A.ProtokollRows() > 0) {
                event.preventDefault();
                this.Choose(Math.min(A.ProtokollRows() - 1, Math.max(0, this.current + by)));
            }
        });
        document.getElementById("ZurueckBisHierButton").addEventListener("click", () => this.BackToChosen());
        document.addEventListener("pointerdown", (event) => {
            if (!event.target.closest("#ProtokollMenu"))
                this.CloseMenu();
        });
        window.addEventListener("beforeprint", () => this.rows.ShowAll(true));
        window.addEventListener("afterprint", () => this.rows.ShowAll(false));
    },

    Choose(index) {
        this.current = index;
        this.rows.Reveal(index);
        Tabelle.Refresh();
        const row = A.BefehlRowOfStep(index);
        if (row > 0)
            Tabelle.rows.Reveal(row - 1);
    },

    // The row's menu, as the window's: "Zurück bis hier" takes a stepping
    // run back to the step of the row.
    OpenMenu(event) {
        const tr = event.target.closest("tr");
        if (!tr || tr.dataset.row === undefined)
            return;
        event.preventDefault();
        this.chosen = Number(tr.dataset.row);
        const menu = document.getElementById("ProtokollMenu");
        menu.style.left = event.clientX + "px";
        menu.style.top = event.clientY + "px";
        menu.hidden = false;
        document.getElementById("ZurueckBisHierButton").focus();
    },

    CloseMenu() {
        document.getElementById("ProtokollMenu").hidden = true;
    },

    BackToChosen() {
        this.CloseMenu();
        Ausfuehren(() => A.StepBackTo(this.chosen));
    },

    MakeRow() {
        const tr = document.createElement("tr");
        for (let column = 0; column < 6; ++column)
            tr.append(document.createElement("td"));
        return tr;
    },

    FillRow(tr, index) {
        tr.dataset.row = index;
        tr.classList.toggle("aktuell", index === this.current);
        tr.setAttribute("aria-selected", index === this.current ? "true" : "false");
        const fields = A.ProtokollRow(index).split("\t");
        for (let column = 0; column < 6; ++column)
            SetText(tr.cells[column], fields[column]);
    },

    Refresh() {
        const captions = this.view.tHead.rows[0].cells;
        for (let column = 0; column < 6; ++column)
            SetText(captions[column], A.ProtokollCaption(column));
        const count = A.ProtokollRows();
        // A new run shows from its first row; a stepping run shows its last.
        if (count < this.shown)
            this.rows.scroller.scrollTop = 0;
        // A new run's rows are other rows; a stepping run keeps the choice.
        if (!A.IsRunning())
            this.current = -1;
        this.shown = count;
        this.rows.SetCount(count);
        if (A.IsRunning() && count > 0)
            this.rows.Reveal(count - 1);
    },
};
