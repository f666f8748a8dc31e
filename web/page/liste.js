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
        this.rowHeight = 18;
        this.first = -1;
        this.last = -1;
        this.rows = [];
        this.alle = false;
        scroller.addEventListener("scroll", () => this.Render());
    }

    SetCount(count) {
        this.count = count;
        this.Render();
    }

    // All rows, for the browser's print; Render(false) goes back to the view.
    ShowAll(alle) {
        this.alle = alle;
        this.first = -1;
        this.Render();
    }

    HeaderHeight() {
        const head = this.tbody.parentElement.tHead;
        return head ? head.getBoundingClientRect().height : 0;
    }

    Range() {
        if (this.alle)
            return [0, this.count];
        const extra = 8;
        const top = Math.max(0, this.scroller.scrollTop - this.HeaderHeight());
        const first = Math.max(0, Math.floor(top / this.rowHeight) - extra);
        const shown = Math.ceil(this.scroller.clientHeight / this.rowHeight) + 2 * extra;
        return [first, Math.min(this.count, first + shown)];
    }

    Render() {
        const [first, last] = this.Range();
        if (first === this.first && last === this.last) {
            this.rows.forEach((tr, i) => this.fillRow(tr, first + i));
            return;
        }
        this.first = first;
        this.last = last;
        this.rows = [];
        const parts = document.createDocumentFragment();
        parts.append(this.Spacer(first));
        for (let index = first; index < last; ++index) {
            const tr = this.makeRow(index);
            this.fillRow(tr, index);
            this.rows.push(tr);
            parts.append(tr);
        }
        parts.append(this.Spacer(this.count - last));
        this.tbody.replaceChildren(parts);
        this.MeasureRow();
    }

    // The browser's zoom and font decide a row's height; the first row shown tells it.
    MeasureRow() {
        if (this.rows.length === 0)
            return;
        const height = this.rows[0].getBoundingClientRect().height;
        if (height > 0 && Math.abs(height - this.rowHeight) > 0.01) {
            this.rowHeight = height;
            this.first = -1;
            this.Render();
        }
    }

    Spacer(rows) {
        const tr = document.createElement("tr");
        tr.className = "platz";
        tr.setAttribute("aria-hidden", "true");
        const td = document.createElement("td");
        td.colSpan = 6;
        td.style.height = rows * this.rowHeight + "px";
        tr.append(td);
        return tr;
    }

    RowAt(index) {
        return index >= this.first && index < this.last ? this.rows[index - this.first] : null;
    }

    // Scrolls as little as needed to show the row.
    Reveal(index) {
        const head = this.HeaderHeight();
        const top = index * this.rowHeight;
        const view = this.scroller.clientHeight - head;
        if (top < this.scroller.scrollTop)
            this.scroller.scrollTop = top;
        else if (top + this.rowHeight > this.scroller.scrollTop + view)
            this.scroller.scrollTop = top + this.rowHeight - view;
        this.Render();
    }
}
