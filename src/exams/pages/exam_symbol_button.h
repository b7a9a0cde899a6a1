#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

// A drawn symbol of the exam pages (the pause bars, the grid of the palette drawer), optionally followed
// by a text, all in one colour and all one tap target.
class ExamSymbolButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Symbol { Pause, Grid };
    static constexpr int gap = 4; // between the symbol and the text

    ExamSymbolButton(Symbol symbol, int size, const QColor& colour, QWidget* parent = nullptr);

    Symbol symbol() const { return m_symbol; }
    static void paintSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol m_symbol;
    int m_size;
    QColor m_colour;
};
