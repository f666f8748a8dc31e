"use strict";
// A table body that holds rows only for what is in view (and a few more),
// with a spacer row above and below: a protocol of 16000 rows scrolls as
// one of 20 does. makeRow(index) gives a new row, fillRow(tr, index) sets
// its texts; Render takes the rows in view after a scroll or a change.
class TSichtbareZeilen {
    constructor(scroller, tbody, makeRow, fillRow) {
        this.scroller = scroller;
        this.tbody = tbody;
        this.makeRow = makeRow;
        this.fillRow = fillRow;
        this.count = 0;
        this.rowHeight = 0; // measured at the first row shown, and after a zoom
        this.first = 0;
        this.rows = []; // made once and filled anew: making rows costs far more than filling them
        this.alle = false;
        this.above = this.Spacer();
        this.below = this.Spacer();
        tbody.replaceChildren(this.above, this.below);
        scroller.addEventListener("scroll", () => this.Render());
        window.addEventListener("resize", () => {
            this.rowHeight = 0;
            this.Render();
        });
    }

    SetCount(count) {
        this.count = count;
        this.Render();
    }

    // All rows, for the browser's print; ShowAll(false) goes back to the view.
    ShowAll(alle) {
        this.alle = alle;
        this.Render();
    }

    HeaderHeight() {
        const head = this.tbody.parentElement.tHead;
        return head ? head.getBoundingClientRect().height : 0;
    }

    Range() {
        if (this.alle)
            return [0, this.count];
        const height = this.rowHeight || 18;
        const extra = 8;
        const top = Math.max(0, this.scroller.scrollTop - this.HeaderHeight());
        const first = Math.min(this.count, Math.max(0, Math.floor(top / height) - extra));
        const shown = Math.ceil(this.scroller.clientHeight / height) + 2 * extra;
        return [first, Math.min(this.count, first + shown)];
    }

    Render() {
        const [first, last] = this.Range();
        while (this.rows.length < last - first) {
            const tr = this.makeRow();
            this.rows.push(tr);
            this.tbody.insertBefore(tr, this.below);
        }
        while (this.rows.length > last - first)
            this.rows.pop().remove();
        this.first = first;
        this.rows.forEach((tr, i) => this.fillRow(tr, first + i));
        if (!this.rowHeight && this.rows.length > 0)
            this.rowHeight = this.rows[0].getBoundingClientRect().height;
        const height = this.rowHeight || 18;
        this.above.firstChild.style.height = first * height + "px";
        this.below.firstChild.style.height = (this.count - last) * height + "px";
    }

    Spacer() {
        const tr = document.createElement("tr");
        tr.className = "platz";
        tr.setAttribute("aria-hidden", "true");
        const td = document.createElement("td");
        td.colSpan = 6;
        td.style.height = "0px";
        tr.append(td);
        return tr;
    }

    RowAt(index) {
        const at = index - this.first;
        return at >= 0 && at < this.rows.length ? this.rows[at] : null;
    }

    // Scrolls as little as needed to show the row.
    Reveal(index) {
        const height = this.rowHeight || 18;
        const view = this.scroller.clientHeight - this.HeaderHeight();
        const top = index * height;
        if (top < this.scroller.scrollTop)
            this.scroller.scrollTop = top;
        else if (top + height > this.scroller.scrollTop + view)
            this.scroller.scrollTop = top + height - view;
        this.Render();
    }
}

// Sets a cell's text only where it changed: an unchanged text costs no layout.
function SetText(element, text) {
    if (element.textContent !== text)
        element.textContent = text;
}
