#pragma once

// While one of these lives, a worker thread that queues a call to an object through
// QMetaObject::invokeMethod (as QFuture::then with a context does) is held inside that call, after it
// has read its target and before the toolkit posts to it, until release() or a few seconds pass. The
// GUI thread can delete the target meanwhile: a worker that still uses it then, under the sanitizer
// build, fails at once. Calls from the GUI thread, and every call while none lives, pass straight on.
// It works in the test executable that links cross_thread_post_hold.cpp, which wraps the toolkit's
// function for calls made from our own code.
class CrossThreadPostHold {
public:
    CrossThreadPostHold();
    ~CrossThreadPostHold();
    CrossThreadPostHold(const CrossThreadPostHold&) = delete;
    CrossThreadPostHold& operator=(const CrossThreadPostHold&) = delete;

    // How many worker calls were held since this hold began.
    int held() const;
    // Lets every held call, and every later one, go on.
    void release();
};
