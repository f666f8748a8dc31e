// The page's script reaches the workplace through these names and no other.
#include "WebArbeitsplatz.h"

#include "base/ControlTexts.h"
#include "base/Cp1252.h"
#include "base/InfoTexts.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using emscripten::val;

namespace {

// A copy as a Uint8Array: the file's bytes stay bytes, not text.
val Bytes(const std::string& bytes)
{
    // The element type of the view decides the array's type in JavaScript; unsigned char gives a
    // Uint8Array.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The view points straight into the module's memory and holds only while the string lives and
    // that memory does not grow. slice copies the bytes out, which ProgramBytes needs because its
    // string is gone after the call.
    return val(emscripten::typed_memory_view(bytes.size(), data)).call<val>("slice");
}

// Puts an error text and a result into one object, as the script cannot receive a C++ reference
// parameter: Save gives {error, bytes}, PrgCheck {error, notices}. An empty error means success,
// so the page has to look at it before it uses the result.
val Outcome(const std::string& error, const std::string& name, val value)
{
    val outcome = val::object();
    outcome.set("error", error);
    outcome.set(name, value);
    return outcome;
}

val Save(TWebArbeitsplatz& arbeitsplatz, const std::string& name)
{
    std::string error;
    const std::string bytes = arbeitsplatz.Save(name, error);
    // After a failure the bytes are an empty array, which only the error tells apart from an empty
    // file.
    return Outcome(error, "bytes", Bytes(bytes));
}

val PrgCheck(TWebArbeitsplatz& arbeitsplatz)
{
    std::string error;
    const std::string notices = arbeitsplatz.PrgCheck(error);
    return Outcome(error, "notices", val(notices));
}

// Takes the bytes as an array because a JavaScript string would arrive as UTF-8, where a single
// byte 0xE4 becomes two.
void WriteFile(TWebArbeitsplatz& arbeitsplatz, const std::string& name, val bytes)
{
    const std::vector<unsigned char> data = emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
    arbeitsplatz.WriteFile(name, std::string(data.begin(), data.end()));
}

// A returned std::string would be decoded as UTF-8 on its way to the script, which spoils file
// bytes; hence the detour through Bytes.
val ProgramBytes(const TWebArbeitsplatz& arbeitsplatz)
{
    return Bytes(arbeitsplatz.ProgramBytes());
}

// The help text, one entry per label, its runs of blanks in place.
val InfoLabels()
{
    // The texts go over unconverted, and embind reads a std::string as UTF-8, so the table has to
    // hold them in that form.
    val labels = val::array();
    for (const InfoTexts::TLabelText& text : InfoTexts::kLabelTexts)
        labels.call<void>("push", std::string(text.Text) + std::string(std::size_t(text.Blanks), ' ') + text.Rest);
    return labels;
}

// The controls' names for screen readers, descriptions and tooltips, by the
// window's object names, which the page's elements carry as their ids.
val ControlDescriptions()
{
    val texts = val::array();
    for (const ControlTexts::TControlText& text : ControlTexts::kControlTexts) {
        val entry = val::object();
        entry.set("control", std::string(text.Control));
        entry.set("name", std::string(text.Name));
        entry.set("description", std::string(text.Description));
        // ToolTip may be null, which a std::string cannot be made from; the page gets an empty
        // string then. The other three fields are used unchecked and must not be null.
        entry.set("toolTip", text.ToolTip ? std::string(text.ToolTip) : std::string());
        texts.call<void>("push", entry);
    }
    return texts;
}

// The bit of each part in TakeChanges' answer.
val PartBits()
{
    // The shift has to match the one in the listener of TWebArbeitsplatz, which sets the bits. A
    // new part needs a line here too, or the page cannot name its bit.
    val bits = val::object();
    const auto bit = [](TPart part) { return 1u << static_cast<uint32_t>(part); };
    bits.set("Table", bit(TPart::Table));
    bits.set("Protokoll", bit(TPart::Protokoll));
    bits.set("Ablauf", bit(TPart::Ablauf));
    bits.set("Haltepunkte", bit(TPart::Haltepunkte));
    bits.set("Aufgabe", bit(TPart::Aufgabe));
    bits.set("FileName", bit(TPart::FileName));
    return bits;
}

// The error box's text when the file chosen for saving cannot be written.
std::string CannotCreateText(const std::string& name)
{
    // The name is brought to Cp1252 first so that the whole text is in one encoding when it is
    // converted back, once, at the end.
    return Cp1252ToUtf8(ErrorBoxText(Filled(Texts::kCannotCreate, {Utf8ToCp1252(name)})));
}

} // namespace

// Runs when the module starts. The strings are what the page calls, so renaming a C++ method
// leaves the page alone, while changing a string breaks its callers only at run time.
EMSCRIPTEN_BINDINGS(kelvaro)
{
    using TA = TWebArbeitsplatz;
    // An object the script makes lives until the script calls delete() on it. Save, PrgCheck,
    // WriteFile and ProgramBytes are free functions whose first parameter is the workplace; embind
    // makes them methods of it like the rest.
    emscripten::class_<TA>("Arbeitsplatz")
        .constructor<>()
        .function("TakeChanges", &TA::TakeChanges)
        .function("RowCount", &TA::RowCount)
        .function("CurrentRow", &TA::CurrentRow)
        .function("GetCell", &TA::GetCell)
        .function("IsHaltepunkt", &TA::IsHaltepunkt)
        .function("NextBefehlRow", &TA::NextBefehlRow)
        .function("WrittenRow", &TA::WrittenRow)
        .function("BefehlRowOfStep", &TA::BefehlRowOfStep)
        .function("StatusText", &TA::StatusText)
        .function("FileName", &TA::FileName)
        .function("IsRunning", &TA::IsRunning)
        .function("ProtokollRows", &TA::ProtokollRows)
        .function("ProtokollCaption", &TA::ProtokollCaption)
        .function("ProtokollRow", &TA::ProtokollRow)
        .function("TypeIntoCell", &TA::TypeIntoCell)
        .function("ChooseRow", &TA::ChooseRow)
        .function("KeyOrClickInTable", &TA::KeyOrClickInTable)
        .function("Paste", &TA::Paste)
        .function("NewProgram", &TA::NewProgram)
        .function("InsertTwoRows", &TA::InsertTwoRows)
        .function("DeleteTwoRows", &TA::DeleteTwoRows)
        .function("PrgCheck", &PrgCheck)
        .function("WriteFile", &WriteFile)
        .function("Load", &TA::Load)
        .function("Save", &Save)
        .function("ProgramBytes", &ProgramBytes)
        .function("SetSettings", &TA::SetSettings)
        .function("Run", &TA::Run)
        .function("Continue", &TA::Continue)
        .function("SingleStep", &TA::SingleStep)
        .function("StepBack", &TA::StepBack)
        .function("StepBackTo", &TA::StepBackTo)
        .function("ToggleHaltepunkt", &TA::ToggleHaltepunkt)
        .function("ClearHaltepunkte", &TA::ClearHaltepunkte)
        .function("StartVorfuehrung", &TA::StartVorfuehrung)
        .function("StepVorfuehrung", &TA::StepVorfuehrung)
        .function("StopVorfuehrung", &TA::StopVorfuehrung)
        .function("IsVorfuehrungPlaying", &TA::IsVorfuehrungPlaying)
        .function("OpenAufgabe", &TA::OpenAufgabe)
        .function("CheckAgainstAufgabe", &TA::CheckAgainstAufgabe)
        .function("IsAufgabeOpen", &TA::IsAufgabeOpen)
        .function("AufgabeTitel", &TA::AufgabeTitel)
        .function("AufgabeText", &TA::AufgabeText)
        .function("AufgabeErgebnis", &TA::AufgabeErgebnis);
    // From here on the functions need no Arbeitsplatz, so the page can call them before it has
    // made one.
    emscripten::function("ClampedSpinText", &ClampedSpinText);
    emscripten::function("SteppedSpinText", &SteppedSpinText);
    emscripten::function("InfoLabels", &InfoLabels);
    emscripten::function("PartBits", &PartBits);
    // The C++ function has another name because ControlTexts is already the scope of the table it
    // reads.
    emscripten::function("ControlTexts", &ControlDescriptions);
    emscripten::function("CannotCreateText", &CannotCreateText);
}
