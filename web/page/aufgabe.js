"use strict";
// The task panel (AufgabeForm) with "Prüfen" and the results of the last
// check, and the info text (InfoForm), both beside the client area.
const Aufgabe = {
    Create() {
        document.getElementById("PruefenButton").addEventListener("click", () => this.Check());
    },

    Check() {
        if (A.IsAufgabeOpen())
            Ausfuehren(() => A.CheckAgainstAufgabe());
    },

    Refresh() {
        const form = document.getElementById("AufgabeForm");
        form.hidden = !A.IsAufgabeOpen();
        document.getElementById("TitelLabel").textContent = A.AufgabeTitel();
        document.getElementById("TextLabel").textContent = A.AufgabeText();
        const lines = A.AufgabeErgebnis().split("\n");
        const summary = lines.pop();
        document.getElementById("ZusammenfassungLabel").textContent = summary;
        const body = document.getElementById("ErgebnisView").tBodies[0];
        body.replaceChildren(...lines.map((line) => this.ResultRow(line.split("\t"))));
    },

    ResultRow([fall, befund]) {
        const tr = document.createElement("tr");
        for (const text of [fall, befund]) {
            const td = document.createElement("td");
            td.textContent = text;
            tr.append(td);
        }
        return tr;
    },
};

const Info = {
    Create() {
        const labels = document.getElementById("InfoLabels");
        K.InfoLabels().forEach((text, index) => {
            const p = document.createElement("p");
            p.id = "InfoLabel" + (index + 1);
            p.textContent = text;
            labels.append(p);
        });
        // On screen Label17 stands between Label14 and Label15, as in the window.
        labels.insertBefore(document.getElementById("InfoLabel17"), document.getElementById("InfoLabel15"));
        document.getElementById("InfoSpeedButton").addEventListener("click", () => this.Show());
        document.getElementById("InfoSchliessenButton").addEventListener("click", () => {
            document.getElementById("InfoForm").hidden = true;
        });
    },

    Show() {
        const form = document.getElementById("InfoForm");
        form.hidden = false;
        form.scrollIntoView({block: "nearest"});
    },
};
