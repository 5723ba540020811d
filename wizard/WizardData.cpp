/*
 * Reads the question tree from the machine hive and the template records from a text file, then
 * leads the user through the pages to one project path. NextQuestion and PreviousQuestion move
 * Index through History, and following an answer yields either another question or a new set of
 * Candidates. Candidates points into the objects that Templates owns, so loading the templates
 * again leaves those pointers dangling. RunWizard wraps a whole run and turns an exception into
 * one message and an empty path.
 */
#include "wizard/WizardData.h"

#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/WorkFolder.h"
#include "platform/Registry.h"

#include <algorithm>

namespace {

/// The record's name starts at its 11th character, after "Template: ".
constexpr int NameStart = 10;
// The tag is 9 characters long and NameStart is 10, so the character after the colon is skipped:
// "Template: Fish Tank" gives "Fish Tank".
const QString RecordTag = QStringLiteral("Template:");

} // namespace

QString TReadRegistry::ReadString(const QString& name) const
{
    return Registry.ReadString(KeyPath, name).value_or(QString());
}

QStringList TReadRegistry::GetKeyNames() const
{
    return Registry.GetKeyNames(KeyPath);
}

QStringList TReadRegistry::GetValueNames() const
{
    return Registry.GetValueNames(KeyPath);
}

TWizardQuestion::TWizardQuestion(const TRegistry& registry, const QString& keyPath) : Reader(registry, keyPath)
{
    // Only one level is read here. What lies below an answer is read when FollowAnswer follows it.
    for (const QString& name : Reader.GetKeyNames())
        Answers.push_back(std::make_unique<TWizardAnswer>(registry, keyPath + '\\' + name));
    // Reader is initialised before this body runs, so GetTitle can already read the title for the
    // message.
    if (Answers.empty())
        throw EWizardError("The wizard's question \"" + GetTitle() + "\" has no answers.");
}

void TWizardQuestion::ClearChosen()
{
    for (const auto& answer : Answers)
        answer->Chosen = false;
}

std::vector<std::unique_ptr<TWizardTemplate>> ParseTemplates(const QStringList& lines)
{
    std::vector<std::unique_ptr<TWizardTemplate>> templates;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines between records are passed over. The loop advances one line at a time, so a
        // record's other three lines are tested as well and must not begin with the tag.
        if (!lines[i].startsWith(RecordTag))
            continue;
        // A record needs three lines after its tag: among 4 lines, a tag at index 0 is complete,
        // while one at index 1 throws.
        if (i + 3 >= lines.size())
            throw EWizardError("The template \"" + lines[i].mid(NameStart) + "\" is cut short.");
        templates.push_back(std::make_unique<TWizardTemplate>(
            TWizardTemplate{lines[i].mid(NameStart), lines[i + 1], lines[i + 2], lines[i + 3]}));
    }
    return templates;
}

// Only a reference to the hive is kept, here and in each question's Reader, so the hive has to
// outlive the process object.
TWizardProcess::TWizardProcess(const TRegistry& machine, const QString& templatesFile) : Machine(machine)
{
    LoadTemplates(templatesFile);
}

void TWizardProcess::LoadTemplates(const QString& file)
{
    Templates = ParseTemplates(ReadTextLines(file));
}

TWizardTemplate* TWizardProcess::FindTemplate(const QString& name) const
{
    for (const auto& found : Templates) {
        if (found->Name.compare(name, Qt::CaseInsensitive) == 0)
            return found.get();
    }
    return nullptr;
}

void TWizardProcess::Run(TWizardMode mode, QString& path, TWizardPages& pages)
{
    Mode = mode;
    // The template list mode starts at the templates and skips the welcome page and the questions.
    int page = mode == wmWizard ? wpWelcome : wpTemplates;
    while (page <= wpDetails) {
        const int result = pages.ShowPage(static_cast<TWizardPageIndex>(page), *this);
        if (result == mrCancel) {
            Selected = nullptr;
            path.clear();
            return;
        }
        // mrOk on the details page moves past wpDetails and ends the loop. Back on the first page
        // stays there, and a result not handled here shows the same page again.
        if (result == mrOk)
            ++page;
        else if (result == mrBack)
            page = std::max(page - 1, 0);
    }
    if (!Selected || Selected->ProjectFile.isEmpty())
        return;
    const QString project = Settings::WizardLibrary + ToNativePath(Selected->ProjectFile);
    // A project file that does not exist gives the same empty path as no choice at all.
    path = CheckPathExists(project) ? MatchPathCase(project) : QString();
}

TWizardQuestion* TWizardProcess::NextQuestion(TWizardAnswer* answer)
{
    if (History.empty()) {
        History.push_back(std::make_unique<TWizardQuestion>(Machine, WizardKey + "Q"));
        Index = 0;
        return History.front().get();
    }
    if (!answer)
        return nullptr;
    TWizardQuestion* next = nullptr;
    // Taking the same answer again goes forward through the kept history, so the choices made
    // further on survive. With Index 0 and two questions in History, it returns History[1]. If
    // nothing follows, the answer ended in categories, and null is returned without collecting
    // them again.
    if (answer->Chosen) {
        if (Index + 1 >= std::ssize(History))
            return nullptr;
        next = History[Index + 1].get();
    } else {
        // Followed before anything changes, so that a failure leaves the history as it was.
        std::unique_ptr<TWizardQuestion> followed = FollowAnswer(*answer);
        History[Index]->ClearChosen();
        answer->Chosen = true;
        // Drops the questions that belonged to the answer chosen before, which invalidates
        // pointers to them. The question at Index stays, and `answer` has to belong to it. When
        // the new answer ends the questions, Index stays on this question too.
        History.resize(Index + 1);
        if (!followed)
            return nullptr;
        next = History.emplace_back(std::move(followed)).get();
    }
    Current = next;
    ++Index;
    return next;
}

TWizardQuestion* TWizardProcess::PreviousQuestion()
{
    if (Index <= 0)
        return Current;
    // Only Index goes back. The later questions and the Chosen marks stay, so that NextQuestion
    // can return to them.
    Current = History[--Index].get();
    return Current;
}

std::unique_ptr<TWizardQuestion> TWizardProcess::FollowAnswer(const TWizardAnswer& answer)
{
    const QStringList names = answer.Reader.GetKeyNames();
    if (names.isEmpty())
        throw EWizardError("The wizard's answer \"" + answer.GetTitle() + "\" leads nowhere.");
    // The first subkey alone decides, and its name is compared with regard to case. A name other
    // than "Q" or "C" returns null and leaves Candidates untouched.
    const QString& first = names.first();
    if (first == "Q")
        return std::make_unique<TWizardQuestion>(Machine, answer.Reader.KeyPath + "\\Q");
    if (first == "C")
        CollectCandidates(answer.Reader.KeyPath + "\\C");
    return nullptr;
}

void TWizardProcess::CollectCandidates(const QString& keyPath)
{
    // Collected apart and moved over at the end, so an unknown template throws without disturbing
    // the earlier candidates. If two categories both name "Box Offer", it is listed once, at the
    // place where it was first met.
    std::vector<TWizardTemplate*> collected;
    for (const QString& category : TReadRegistry(Machine, keyPath).GetValueNames()) {
        for (const QString& name : TReadRegistry(Machine, WizardKey + "C\\" + category).GetValueNames()) {
            const bool known = std::ranges::any_of(
                collected, [&](const TWizardTemplate* t) { return t->Name.compare(name, Qt::CaseInsensitive) == 0; });
            if (known)
                continue;
            TWizardTemplate* found = FindTemplate(name);
            if (!found)
                throw EWizardError("The wizard's category \"" + category + "\" names the template \"" + name +
                                   "\", which Templates.txt does not describe.");
            collected.push_back(found);
        }
    }
    Candidates = std::move(collected);
}

QString TemplatesFile()
{
    return MatchPathCase(Settings::ApplicationDir + "Data/Templates.txt");
}

void RunWizard(TWizardMode mode, QString& path, TWizardPages& pages, const QString& failureText)
{
    path.clear();
    // Without the library folder the run ends silently: the path is empty and no message appears.
    if (!CheckPathExists(Settings::WizardLibrary))
        return;
    try {
        // Declared before the process, which refers to it, so it is destroyed after it.
        const TRegistry machine = LoadMachineHive();
        TWizardProcess process(machine, TemplatesFile());
        process.Run(mode, path, pages);
    } catch (const std::exception&) {
        // The page loop may have set the path before the failure. The exception's own text is not
        // shown, only `failureText`.
        path.clear();
        ShowPlainMessage(failureText);
    }
}
