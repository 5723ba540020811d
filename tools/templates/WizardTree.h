#pragma once

#include <QStringList>

#include <vector>

class TRegistry;

// The installation's wizard: the questions that lead to template categories, and the templates of each category.

struct TWizardQuestionSpec;

struct TWizardAnswerSpec {
    QString Title;
    QString Info;
    /// The question that follows, or none when the answer ends the questions with its categories.
    std::vector<TWizardQuestionSpec> Next;
    QStringList Categories;
};

struct TWizardQuestionSpec {
    QString Title;
    QString Info;
    std::vector<TWizardAnswerSpec> Answers;
};

struct TCategorySpec {
    QString Name;
    QStringList Templates;
};

const TWizardQuestionSpec& WizardQuestions();
const std::vector<TCategorySpec>& WizardCategories();

/// Writes the questions and categories below the hive's "Wizard" key.
void WriteWizardKeys(TRegistry& hive);
