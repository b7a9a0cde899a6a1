#pragma once

#include "widgets/side_sheet.h"

#include <QList>
#include <QPointer>

class DrawerAvatar;
class MenueRow;
class MenusProveder;
class QLabel;
class QToolButton;

// The phone home's drawer, sliding in from the left over a scrim: who is signed in, the entries (the
// highlighted one held by MenusProveder), the "Practice Test" sub-list, "Log Out" and the three social
// links. A new drawer is made for each opening, so the sub-list starts closed; pages opened from it
// leave it open underneath.
class MainDrawer : public SideSheet {
    Q_OBJECT
public:
    static constexpr int rowHeight = 48;
    static constexpr int iconSize = 24;
    // The drawer's width: 304, but never more than the screen less 56.
    static int widthFor(int hostWidth);

    explicit MainDrawer(QWidget* host);

    bool practiceTestOpen() const { return m_practiceTestOpen; }
    // The entry of that text ("Home", "Area Mocks", "Log Out", ...), or null.
    MenueRow* row(const QString& text) const;
    DrawerAvatar* avatar() const { return m_avatar; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* emailLabel() const { return m_email; }
    QToolButton* socialLink(int index) const { return m_links.value(index); }

private:
    QWidget* buildContent();
    QWidget* buildFollowRow(QWidget* parent);
    void togglePracticeTest();
    void refresh();

    QPointer<MenusProveder> m_holder;
    DrawerAvatar* m_avatar = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_email = nullptr;
    QWidget* m_subList = nullptr;
    QList<QPair<int, MenueRow*>> m_rows; // entry index, row
    QList<QToolButton*> m_links;
    bool m_practiceTestOpen = false;
};
