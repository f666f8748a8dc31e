"use strict";
// Files: "Laden" through the browser's file chooser, "Speichern" as a
// download with the bytes the window writes, or back into the file chosen
// where the browser lets a page write files. The table is kept in the
// browser's storage after each change, so a reload loses nothing.
const Dateien = {
    saveHandle: null, // the file a save writes back to, where the browser offers one
    keepTimer: 0,
    emptyBytes: null, // what a table without a program keeps

    Create() {
        const chooser = document.getElementById("OpenDialog");
        document.getElementById("LadenSpeedButton").addEventListener("click", () => chooser.click());
        chooser.addEventListener("change", () => this.LoadChosen(chooser));
        document.getElementById("SpeichernSpeedButton").addEventListener("click", () => this.Save());
        document.getElementById("VerwerfenButton").addEventListener("click", () => this.Discard());
        window.addEventListener("pagehide", () => this.Keep());
        this.emptyBytes = Latin1(A.ProgramBytes());
    },

    // The chooser counts the choices read in full (data-gelesen): reading
    // a file waits on the browser.
    async LoadChosen(chooser) {
        const files = [...chooser.files];
        chooser.value = "";
        if (files.length === 0)
            return;
        // A task comes with the programs it names: all land side by side.
        for (const file of files)
            A.WriteFile(file.name, new Uint8Array(await file.arrayBuffer()));
        const aufgabe = files.find((file) => /\.aufgabe$/i.test(file.name));
        this.saveHandle = null;
        if (aufgabe)
            Ausfuehren(() => A.OpenAufgabe(aufgabe.name));
        else
            Ausfuehren(() => A.Load(files[0].name));
        Tabelle.rows.scroller.scrollTop = 0;
        Tabelle.Refresh();
        chooser.dataset.gelesen = Number(chooser.dataset.gelesen || 0) + 1;
    },

    SavedBytes(name) {
        const outcome = A.Save(name);
        ShowChanges(A.TakeChanges());
        if (outcome.error) {
            Melden(outcome.error);
            return null;
        }
        return outcome.bytes;
    },

    async Save() {
        const name = A.FileName() || "programm.asm";
        if (!this.saveHandle && window.showSaveFilePicker) {
            try {
                this.saveHandle = await window.showSaveFilePicker({
                    suggestedName: name,
                    types: [{description: "Kelvaro-Programm", accept: {"text/plain": [".asm"]}}],
                });
            } catch (error) {
                if (error.name === "AbortError")
                    return;
            }
        }
        const bytes = this.SavedBytes(this.saveHandle ? this.saveHandle.name : name);
        if (!bytes)
            return;
        if (this.saveHandle)
            await this.WriteBack(bytes);
        else
            this.Download(bytes, name);
    },

    async WriteBack(bytes) {
        try {
            const writable = await this.saveHandle.createWritable();
            await writable.write(bytes);
            await writable.close();
        } catch (error) {
            Melden(K.CannotCreateText(this.saveHandle.name));
            this.saveHandle = null;
        }
    },

    Download(bytes, name) {
        const url = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
        const link = document.createElement("a");
        link.href = url;
        link.download = name;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 1000);
    },

    // After a change of the table, once the typing pauses.
    KeepSoon() {
        clearTimeout(this.keepTimer);
        this.keepTimer = setTimeout(() => this.Keep(), 300);
    },

    Keep() {
        clearTimeout(this.keepTimer);
        try {
            const bytes = Latin1(A.ProgramBytes());
            if (bytes === this.emptyBytes) {
                localStorage.removeItem("kelvaro.tabelle");
            } else {
                localStorage.setItem("kelvaro.tabelle", bytes);
                localStorage.setItem("kelvaro.name", A.FileName());
            }
        } catch (error) {
            // A full or closed storage keeps nothing; the page works on.
        }
    },

    // The table of the last visit, offered back: loaded, with a way to drop it.
    Restore() {
        let bytes = null;
        try {
            bytes = localStorage.getItem("kelvaro.tabelle");
        } catch (error) {
            return;
        }
        if (!bytes || bytes === this.emptyBytes)
            return;
        const name = localStorage.getItem("kelvaro.name") || "programm.asm";
        A.WriteFile(name, Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
        Ausfuehren(() => A.Load(name));
        document.getElementById("Wiederhergestellt").hidden = false;
    },

    Discard() {
        document.getElementById("Wiederhergestellt").hidden = true;
        Ausfuehren(() => A.NewProgram());
        this.Keep();
    },
};

// Bytes as a string of one character per byte, as the storage keeps text.
function Latin1(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
}
