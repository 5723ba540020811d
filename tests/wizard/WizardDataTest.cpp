/*
 * Tests the wizard's data on a small question tree and template list made for each test.
 * ParseTemplates is tried on plain lines, TWizardProcess by stepping through the questions, and
 * RunWizard with scripted pages in place of windows. The WizardData constructor writes the tree
 * into Machine and the files into the test's root. A process takes both from there and resolves
 * answers to questions or to candidate templates.
 */
#include "wizard/WizardData.h"
#include "foundation/Files.h"
#include "platform/Registry.h"
#include "tests/support/Fixtures.h"

#include <deque>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A tree of two levels: the root asks "Root?"; "Deep" leads to the question "Deeper?", whose answers lead to the
/// categories; "Shallow" leads to the categories "Red" and "Blue", which share a template.
class WizardData : public TProgramTest {
protected:
    WizardData()
    {
        Answer("Q\\A1", "Deep");
        // What an answer leads to lies in its subkeys: the next question in "Q", or the categories
        // in "C", as value names with empty data.
        Question("Q\\A1\\Q", "Deeper?");
        Answer("Q\\A1\\Q\\A1", "Red only");
        Machine.WriteString(WizardKey + "Q\\A1\\Q\\A1\\C", "Red", "");
        Answer("Q\\A1\\Q\\A2", "Nothing");
        // A subkey that is neither "Q" nor "C" gives an answer that leads to no question and no
        // categories.
        Machine.CreateKey(WizardKey + "Q\\A1\\Q\\A2\\Other");
        Answer("Q\\A2", "Shallow");
        Machine.WriteString(WizardKey + "Q\\A2\\C", "Red", "");
        Machine.WriteString(WizardKey + "Q\\A2\\C", "Blue", "");
        Question("Q", "Root?");
        // The case differs on purpose from the template list, which has "Cherry": names must be
        // matched without regard to case.
        Category("Red", {"Apple", "cherry"});
        Category("Blue", {"Sky", "CHERRY"});
        WriteFile("Data/Templates.txt", "Template: Apple\r\nRed and round\r\napple.tvk\r\napple.bmp\r\n"
                                        "Template: Cherry\r\nSmall\r\ncherry.tvk\r\ncherry.bmp\r\n"
                                        "Template: Sky\r\nBlue\r\nsky.tvk\r\nsky.bmp\r\n");
        Settings::ApplicationDir = Root;
        Settings::WizardLibrary = Root + "Templates/";
        // Only the cherry has its package, so choosing the apple runs into a missing file.
        WriteFile("Templates/cherry.tvk", "package");
    }

    void Question(const QString& key, const QString& title)
    {
        Machine.WriteString(WizardKey + key, "Title", title);
        Machine.WriteString(WizardKey + key, "Info", title + " info");
    }
    void Answer(const QString& key, const QString& title)
    {
        Machine.WriteString(WizardKey + key, "Title", title);
        Machine.WriteString(WizardKey + key, "Info", title + " info");
    }
    void Category(const QString& name, const QStringList& templates)
    {
        for (const QString& entry : templates)
            Machine.WriteString(WizardKey + "C\\" + name, entry, "");
    }

    TWizardProcess NewProcess() const { return TWizardProcess(Machine, TemplatesFile()); }

    static QStringList Names(const std::vector<TWizardTemplate*>& templates)
    {
        QStringList names;
        for (const TWizardTemplate* shown : templates)
            names.append(shown->Name);
        return names;
    }

    TRegistry Machine{TRegistry::LocalMachine};
};

TEST(WizardTemplates, EveryLineThatBeginsARecordStartsOneOfFourLines)
{
    // The name starts at the eleventh character, space or not, which is why "Template:Sale" gives
    // "ale". A record does not use up its lines: "Template: B" is the description of A and also
    // begins a record of its own. The marker itself is case-sensitive.
    const struct {
        QStringList Lines;
        QStringList Expected; ///< Name|description|project|picture for each record.
    } cases[] = {
        {{"Template: Sale", "Cheap", "sale.tvk", "sale.bmp"}, {"Sale|Cheap|sale.tvk|sale.bmp"}},
        {{"Template:Sale", "Cheap", "sale.tvk", "sale.bmp"}, {"ale|Cheap|sale.tvk|sale.bmp"}},
        {{"note", "Template: A", "Template: B", "b.tvk", "b.bmp", "x"},
         {"A|Template: B|b.tvk|b.bmp", "B|b.tvk|b.bmp|x"}},
        {{"template: lower", "a", "b", "c"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines.join('/').toStdString());
        QStringList found;
        for (const auto& record : ParseTemplates(c.Lines))
            found.append(
                QStringList{record->Name, record->Description, record->ProjectFile, record->PictureFile}.join('|'));
        EXPECT_EQ(found, c.Expected);
    }
    // A record needs three lines after its first; here the list ends after two.
    EXPECT_THROW(ParseTemplates({"Template: Short", "one", "two"}), EWizardError);
}

TEST_F(WizardData, GoingBackAndTheSameAnswerAgainKeepsTheQuestionsBehindIt)
{
    TWizardProcess process = NewProcess();
    TWizardQuestion* root = process.NextQuestion(nullptr);
    ASSERT_EQ(root->GetTitle(), "Root?");
    ASSERT_EQ(root->Answers.size(), 2);
    // A null answer gives the root question, which the caller has to make current itself.
    process.Current = root;

    TWizardQuestion* deeper = process.NextQuestion(root->Answers[0].get());
    ASSERT_EQ(deeper->GetTitle(), "Deeper?");
    // Null means that the questions have ended; the candidates now come from the category "Red".
    EXPECT_EQ(process.NextQuestion(deeper->Answers[0].get()), nullptr);
    EXPECT_THAT(Names(process.Candidates), ElementsAre("Apple", "Cherry"));
    EXPECT_EQ(process.Index, 1);

    EXPECT_EQ(process.PreviousQuestion(), root);
    EXPECT_TRUE(root->Answers[0]->Chosen);
    // The very same object has to come back, since the choice made in it is checked next.
    EXPECT_EQ(process.NextQuestion(root->Answers[0].get()), deeper);
    EXPECT_TRUE(deeper->Answers[0]->Chosen);

    EXPECT_EQ(process.PreviousQuestion(), root);
    EXPECT_EQ(process.NextQuestion(root->Answers[1].get()), nullptr);
    EXPECT_FALSE(root->Answers[0]->Chosen);
    EXPECT_TRUE(root->Answers[1]->Chosen);
    // The other answer drops the deeper question, so only the root is left in the history.
    EXPECT_EQ(process.History.size(), 1);
    // Red and Blue share the cherry, which is listed once, as "Templates.txt" writes it.
    EXPECT_THAT(Names(process.Candidates), ElementsAre("Apple", "Cherry", "Sky"));
}

TEST_F(WizardData, AnAnswerLeadingElsewhereKeepsTheCandidatesAndABrokenTreeChangesNothing)
{
    TWizardProcess process = NewProcess();
    process.Current = process.NextQuestion(nullptr);
    process.Current = process.NextQuestion(process.Current->Answers[0].get());
    // Set by hand to a template that this branch does not offer, so that any refill of the
    // candidates would show.
    process.Candidates = {process.FindTemplate("sky")};
    EXPECT_EQ(process.NextQuestion(process.Current->Answers[1].get()), nullptr);
    EXPECT_THAT(Names(process.Candidates), ElementsAre("Sky"));

    // A category that names an unknown template, and an answer without subkeys.
    Category("Red", {"Plum"});
    // Red received its unknown template after the process was made. Following the answer still
    // meets it, so categories are read at that moment and not in advance.
    TWizardAnswer& red = *process.Current->Answers[0];
    EXPECT_THROW(process.NextQuestion(&red), EWizardError);
    // The exception must come before any change: the earlier answer stays chosen and the
    // candidates stay as they were.
    EXPECT_FALSE(red.Chosen);
    EXPECT_TRUE(process.Current->Answers[1]->Chosen);
    EXPECT_THAT(Names(process.Candidates), ElementsAre("Sky"));
    // An empty key serves twice, as a question without answers and as an answer that leads
    // nowhere, and both are refused.
    Machine.CreateKey(WizardKey + "Q\\A3");
    EXPECT_THROW(TWizardQuestion(Machine, WizardKey + "Q\\A3"), EWizardError);
    EXPECT_THROW(process.FollowAnswer(TWizardAnswer(Machine, WizardKey + "Q\\A3")), EWizardError);
}

/// Answers each page from a list, and notes which pages were shown.
class TScriptedPages final : public TWizardPages {
public:
    int ShowPage(TWizardPageIndex page, TWizardProcess& process) override
    {
        // Noted before the answer is taken, so a page that is cancelled counts as shown.
        Shown.append(page);
        if (page == wpTemplates)
            process.Selected = process.FindTemplate(Pick);
        // When the script runs out the page cancels, so a loop that asks for more pages than
        // expected still ends.
        if (Answers.empty())
            return mrCancel;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::deque<int> Answers;
    QString Pick = "Cherry";
    QList<int> Shown;
};

TEST_F(WizardData, ThePageLoopGoesForwardAndBackUntilFinishOrCancel)
{
    // The wizard starts at page 0 and the template list at page 2. In the second case Back on page
    // 0 shows it again, the unknown answer 5 repeats page 1, and the script runs out on page 3,
    // which cancels and leaves the path empty.
    const struct {
        TWizardMode Mode;
        std::deque<int> Answers;
        QString Pick;
        QList<int> Shown;
        QString Path;
        QStringList Messages;
    } cases[] = {
        {wmWizard, {mrOk, mrOk, mrOk, mrOk}, "Cherry", {0, 1, 2, 3}, Root + "Templates/cherry.tvk", {}},
        {wmWizard, {mrBack, mrOk, mrBack, mrOk, 5, mrOk, mrOk}, "Cherry", {0, 0, 1, 0, 1, 1, 2, 3}, "", {}},
        {wmTemplateList, {mrOk, mrBack, mrOk, mrOk}, "Cherry", {2, 3, 2, 3}, Root + "Templates/cherry.tvk", {}},
        {wmTemplateList, {mrOk, mrCancel}, "Cherry", {2, 3}, "", {}},
        {wmTemplateList, {mrOk, mrOk}, "Apple", {2, 3}, "", {"Error: Can not find " + Root + "Templates/apple.tvk"}},
    };
    // RunWizard is not handed the registry object, so the tree is put into a file in the
    // application's folder.
    ASSERT_TRUE(Machine.SaveToFile(Root + "machine.reg"));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Shown));
        TScriptedPages pages;
        pages.Answers = c.Answers;
        pages.Pick = c.Pick;
        // Shows that a cancelled or failed run empties the path instead of leaving the old one.
        QString path = "stale";
        RunWizard(c.Mode, path, pages, "Wizard Error!");
        EXPECT_EQ(pages.Shown, c.Shown);
        EXPECT_EQ(path, c.Path);
        EXPECT_EQ(Messages.Shown, c.Messages);
        // Messages add up over the cases, and each is compared with its own list only.
        Messages.Shown.clear();
    }
}

TEST_F(WizardData, ARunWithoutItsTemplatesOrTheirFolderEndsWithAMessage)
{
    TScriptedPages pages;
    QString path;
    QFile::remove(Root + "Data/Templates.txt");
    RunWizard(wmWizard, path, pages, "Wizard Error!");
    RunWizard(wmTemplateList, path, pages, "Exception");
    // The list of templates is still gone, yet this run reports the folder: the folder is checked
    // first.
    Settings::WizardLibrary = Root + "Nowhere/";
    RunWizard(wmWizard, path, pages, "Wizard Error!");
    EXPECT_THAT(pages.Shown, IsEmpty());
    EXPECT_TRUE(path.isEmpty());
    EXPECT_THAT(Messages.Shown, ElementsAre("Wizard Error!", "Exception", "Error: Can not find " + Root + "Nowhere/"));
}

} // namespace
