#pragma once

// Standard output and standard error sent nowhere while it lives, then as they were: a
// library that writes its own warnings there (liborcus, where built to) would otherwise put
// lines in the middle of what a script reads. What was written before is flushed first.
class QuietStreams
{
public:
    QuietStreams();
    ~QuietStreams();
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

private:
    int m_output = -1; // copies of the streams' descriptors, to put back
    int m_errors = -1;
};
