#pragma once

#include "exams/catalogue_records.h"

#include "widgets/page.h"

#include <QList>
#include <QPair>
#include <QString>

class HtmlView;
class QPushButton;

// The page between a test card and the exam, the same on both screen sets: the test's title, the ten
// rules with the test's figures in them, and the "Start Test" bar, which starts (or continues) the test
// through the exam holder. While a start is under way further taps on the bar are ignored.
class InstructionScreen : public Page {
    Q_OBJECT
public:
    // One rule: its plain and bold pieces in order (true marks a bold piece).
    using Rule = QList<QPair<QString, bool>>;

    explicit InstructionScreen(const catalogue::Mocks& mock, QWidget* parent = nullptr);

    // The ten rules with the test's figures; a missing duration or question total gives an empty
    // text, missing marks read "null".
    static QList<Rule> rules(const catalogue::Mocks& mock);
    // The rule as the student reads it, and as its view shows it (the figures escaped, blanks kept).
    static QString plainText(const Rule& rule);
    static QString html(const Rule& rule);

    QList<HtmlView*> ruleViews() const { return m_rules; }
    QPushButton* startButton() const { return m_start; }

private:
    void start();

    catalogue::Mocks m_mock;
    QList<HtmlView*> m_rules;
    QPushButton* m_start = nullptr;
};
