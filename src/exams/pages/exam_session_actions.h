#pragma once

class QString;
class StartTestProveder;

// What the controls of both exam pages do with the exam holder. An attempt that has ended (submitted,
// or out of time) takes nothing more: every call below then sends and changes nothing. While a
// submission is on its way the attempt is settled too: the answer controls and the pause do nothing.
namespace exam_actions {

// "Save & Next" (bookmark 0) and "Mark for Review & Next" (bookmark 1): the recorded answer is saved.
void saveCurrent(StartTestProveder& holder, int bookmark);
// The desktop's "Clear Response": the empty answer is saved; the page changes only after the reply.
void clearCurrent(StartTestProveder& holder);
// The phone's "clear response": the choice goes from the page at once, then the empty answer is saved.
void clearCurrentAtOnce(StartTestProveder& holder);
// A palette square: shows that question; nothing is saved.
void jump(StartTestProveder& holder, int index);
// An option's marker: records its number as the current question's answer; nothing is sent.
void choose(StartTestProveder& holder, int number);
// The one-liner field: records the typed text; nothing is sent.
void type(StartTestProveder& holder, const QString& text);
// Ends the attempt; a submitted attempt is not submitted again.
void submit(StartTestProveder& holder);
// The phone's pause.
void pause(StartTestProveder& holder);

} // namespace exam_actions
