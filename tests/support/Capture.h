#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

/// Gathers what is written to a standard stream from its making until `Text`, which gives the stream back. It goes
/// through a pipe, which no limit on the size of files holds back.
class Capture {
public:
    explicit Capture(int stream) : _stream(stream), _saved(dup(stream)) {
        std::fflush(nullptr);
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
        dup2(ends[1], _stream);
        close(ends[1]);
        _reader = std::thread([this, end = ends[0]] {
            char bytes[4096];
            for (ssize_t count; (count = read(end, bytes, sizeof bytes)) > 0;) _text.append(bytes, count);
            close(end);
        });
    }
    ~Capture() { Text(); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::string Text() {
        if (_saved < 0) return _text;
        std::fflush(nullptr);
        dup2(_saved, _stream);
        close(_saved);
        _saved = -1;
        _reader.join();
        return _text;
    }

private:
    int _stream, _saved;
    std::thread _reader;
    std::string _text;
};
