/*
 * Builds the wizard's question tree and its template categories as static data and writes both
 * into a registry hive as nested keys. Answers made by Leads end the questions with category
 * names, those made by Asks go on to another question, and WriteQuestion walks the resulting tree
 * recursively. Category names link the two halves: an answer stores them as value names, and
 * WriteWizardKeys lists the templates of each category under a key of that name. TWizardProcess
 * reads this same layout, so a changed key name has to change there too.
 */
#include "tools/templates/WizardTree.h"

#include "platform/Registry.h"
#include "wizard/WizardData.h"

namespace {

// Next stays empty, and that makes WriteQuestion write a "C" key for this answer instead of a
// nested question.
TWizardAnswerSpec Leads(const QString& title, const QString& info, const QStringList& categories)
{
    return {title, info, {}, categories};
}

TWizardAnswerSpec Asks(const QString& title, const QString& info, TWizardQuestionSpec next)
{
    return {title, info, {std::move(next)}, {}};
}

void WriteQuestion(TRegistry& hive, const QString& key, const TWizardQuestionSpec& question)
{
    hive.WriteString(key, "Title", question.Title);
    hive.WriteString(key, "Info", question.Info);
    // Counted from 1, so the root's answers become Answer1 to Answer4. In a listing sorted by
    // name, a tenth answer would come before Answer2.
    int number = 0;
    for (const TWizardAnswerSpec& answer : question.Answers) {
        // The hive lists the answers by their key names.
        const QString answerKey = key + "\\Answer" + QString::number(++number);
        hive.WriteString(answerKey, "Title", answer.Title);
        hive.WriteString(answerKey, "Info", answer.Info);
        // An answer gets "Q" or "C" but not both, because FollowAnswer looks only at the first
        // subkey. The calm style, for example, ends up at Q\Answer1\Q\Answer2\C with the values
        // "Product" and "Elegant".
        if (!answer.Next.empty()) {
            WriteQuestion(hive, answerKey + "\\Q", answer.Next.front());
            continue;
        }
        // The value's name carries the category and its data stays empty. An answer without
        // categories would get no subkey here, and FollowAnswer throws for such an answer.
        for (const QString& category : answer.Categories)
            hive.WriteString(answerKey + "\\C", category, "");
    }
}

} // namespace

const TWizardQuestionSpec& WizardQuestions()
{
    static const TWizardQuestionSpec root = {
        "What is your Vorlane for?",
        "Choose the answer that fits best. Back takes you to the question before.",
        {
            Asks("Selling a product or a service", "A banner that makes people look, and click through to buy.",
                 {"Which style suits your offer?",
                  "The style decides on colours, movement and sounds.",
                  {Leads("Loud: a sale that nobody misses", "Flashing prices, bouncing gifts and a sound on the click.",
                         {"Sale"}),
                   Leads("Calm: let the product speak", "Gentle movement and clear words about what you offer.",
                         {"Product", "Elegant"})}}),
            Asks("An event, a party or a season", "Invitations, greetings and the time of the year.",
                 {"What are you celebrating?",
                  "Pick the occasion; the templates that follow are made for it.",
                  {Leads("A party or a birthday", "Balloons, candles and fanfares.", {"Party"}),
                   Leads("The time of the year", "Summer sun or a starry winter night.", {"Seasons"})}}),
            Asks(
                "My own site, club or news", "A banner that brings visitors to your pages.",
                {"How should it feel?",
                 "Playful banners move a lot; plain ones are quick to read.",
                 {Leads("Playful, with things moving about", "Fish, birds and pinwheels that answer a click.", {"Fun"}),
                  Leads("Plain and easy to read", "Clear words on a quiet background.", {"Info"})}}),
            Leads("I am not sure yet", "See every kind of template, then choose.",
                  {"Sale", "Product", "Elegant", "Party", "Seasons", "Fun", "Info"}),
        },
    };
    return root;
}

const std::vector<TCategorySpec>& WizardCategories()
{
    // Each template name has to match a record of Templates.txt, apart from letter case, or
    // CollectCandidates throws. A template may stand in several categories, as "Box Offer" does.
    static const std::vector<TCategorySpec> categories = {
        {"Sale", {"Big Sale", "Skyscraper Offer", "Box Offer"}},
        {"Product", {"Product Launch", "Box Offer", "Home Page"}},
        {"Elegant", {"Elegant Card", "Winter Night", "Summer Sun"}},
        {"Party", {"Party Time", "Birthday"}},
        {"Seasons", {"Winter Night", "Summer Sun"}},
        {"Fun", {"Fish Tank", "Club News", "Bird Song"}},
        {"Info", {"Home Page", "News Ticker", "Club News"}},
    };
    return categories;
}

void WriteWizardKeys(TRegistry& hive)
{
    // WizardKey already ends in a backslash, so the subkey's name is appended directly.
    WriteQuestion(hive, WizardKey + "Q", WizardQuestions());
    for (const TCategorySpec& category : WizardCategories()) {
        for (const QString& name : category.Templates)
            hive.WriteString(WizardKey + "C\\" + category.Name, name, "");
    }
}
