#pragma once

#include "courses/records.h"

#include <QString>

class CourseCard;
class QVBoxLayout;
class QWidget;

// The pieces the desktop and phone order pages share: the order card of a list, the course card of an
// order page, the order number with its date, the payment method and the amounts.
class OrderParts {
public:
    // The card of an order in a list: the course's picture and name (empty without a course), its
    // subtitle, the order's total and "View Details". pictureGap and picture size follow the set.
    static CourseCard* orderCard(const courses::MyOrdersCoursesModel& order, bool phone, QWidget* parent);
    // The course of an order page: picture, name (wrapped, not cut), subtitle and full price; a tap
    // changes nothing. Its text column is the given share of the window.
    static CourseCard* courseCard(const courses::Course& course, qreal columnOfWindow, QWidget* parent);

    // "#" and the number in bold, and below it a calendar and the order's date (empty when unreadable).
    static QWidget* numberAndDate(const courses::MyOrdersCoursesModel& order, QWidget* parent);
    // A grey bold label of 16 ("Address", "Payment Method").
    static QWidget* caption(const QString& text, QWidget* parent);
    // The label, 5 below it the order's payment method, and a gap of 10 before and after.
    static void addPaymentMethod(QVBoxLayout* column, const courses::MyOrdersCoursesModel& order);
    // A row with the grey label at the left and the amount at the right.
    static QWidget* amountRow(const QString& label, const QString& amount, const QString& name,
                              QWidget* parent);
    // Subtotal, Discount (only from 1 on), Tax and Final Amount; the desktop page puts a divider after
    // Tax and after the Final Amount.
    static void addAmounts(QVBoxLayout* column, const courses::MyOrdersCoursesModel& order, bool dividers);
    static QWidget* divider(QWidget* parent);
};
