#pragma once

#include <QWidget>

class QLabel;

// The question of a drill: its text centred in white on a brand-coloured card of radius 15, wrapped and
// a word longer than a line broken inside it. The card's top edge carries a square of 45 turned by 45
// degrees, so that a point stands out above the card; the widget leaves room above the card for it.
class DrillQuestionCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int squareSide = 45;
    // How far the point stands out above the card: half the square's diagonal.
    static int pointHeight();

    explicit DrillQuestionCard(QWidget* parent = nullptr);

    // Sets the text shown; nothing happens when it is the same.
    void setText(const QString& text);
    QString text() const;
    QLabel* label() const { return m_text; }
    // The card itself, below the point, in the widget's coordinates.
    QRect card() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_text;
};
