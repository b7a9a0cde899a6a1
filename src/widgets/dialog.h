#pragma once

#include "overlay.h"

#include <QList>
#include <QStringList>

class QAbstractButton;
class QLabel;

// A modal dialog over a page: a dimmed scrim and, in the middle, a white card with a title, a text and
// a row of text buttons at its bottom right. A button emits chosen(index); whether the dialog closes
// then is for the page to say (dismiss()). A tap beside the card closes it unless
// setClosesOnScrimTap(false); it also closes on Escape and on the phone's back button.
class Dialog : public Overlay {
    Q_OBJECT
public:
    static constexpr int fadeMs = 150; // of the scrim; the card shows at once
    static constexpr int cardWidth = 320;

    Dialog(QWidget* host, const QString& title, const QString& text, const QStringList& buttons);

    QWidget* card() const { return m_card; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* textLabel() const { return m_text; }
    QAbstractButton* button(int index) const { return m_buttons.value(index); }
    int buttonCount() const { return int(m_buttons.size()); }

signals:
    void chosen(int index);

protected:
    void placePanel() override;
    QWidget* focusTarget() override { return m_card; }

private:
    QWidget* m_card;
    QLabel* m_title;
    QLabel* m_text;
    QList<QAbstractButton*> m_buttons;
};
