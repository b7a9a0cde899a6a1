#pragma once

// Tells the latest of overlapping loads of one holder: each load takes a number when it starts, and only
// the load whose number is still the newest applies its reply.
class LoadGeneration {
public:
    int next() { return ++m_current; }
    bool isCurrent(int generation) const { return generation == m_current; }

private:
    int m_current = 0;
};
