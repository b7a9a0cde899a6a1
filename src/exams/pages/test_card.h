#pragma once

#include "exams/catalogue_records.h"

#include <QWidget>

class ElevatedButtonWidget;
class FittingLabel;

// One test of a test list: its title and, below it, its duration and question count in a line that
// shrinks to fit, with one button on the right ("Start", "Continue" or "Analyse"). "Start" and
// "Continue" open the test's instructions, "Analyse" the analysis notice; the rest of the card does
// nothing. The desktop card has a very thin grey outline, the phone card a soft shadow.
class TestCard : public QWidget {
    Q_OBJECT
public:
    enum class Look { Desktop, Phone };

    TestCard(const catalogue::Mocks& mock, catalogue::CardAction action, Look look,
             QWidget* parent = nullptr);

    // "45 Mins  |  3 Questions ": the duration as sent ("null" when missing) and the question count.
    static QString lineText(const catalogue::Mocks& mock);

    const catalogue::Mocks& mock() const { return m_mock; }
    catalogue::CardAction action() const { return m_action; }
    FittingLabel* line() const { return m_line; }
    ElevatedButtonWidget* button() const { return m_button; }

    // As wide as the title or the line at full size, beside the button.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void act() const;

    catalogue::Mocks m_mock;
    catalogue::CardAction m_action;
    Look m_look;
    FittingLabel* m_line = nullptr;
    ElevatedButtonWidget* m_button = nullptr;
    int m_titleWidth = 0;
};
