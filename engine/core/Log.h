#pragma once
// The engine's levelled log. Lines go to one replaceable sink (stderr by default); tests swap in
// a Log::Capture to assert on exact lines.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // The context names the object a line is about; the text alone reaches the sink.
    static void Debug(std::string_view message, const void* context = nullptr);
    static void Info(std::string_view message, const void* context = nullptr);
    static void Warning(std::string_view message, const void* context = nullptr);
    static void Error(std::string_view message, const void* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const void* context = nullptr);

    // An empty sink restores the stderr sink.
    static void SetSink(Sink sink);
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // Collects every line written while it lives (from Debug up unless told otherwise), then puts
    // back the sink and minimum level it found.
    class Capture {
    public:
        struct Line {
            LogLevel level;
            std::string text;
            friend bool operator==(const Line&, const Line&) = default;
        };

        explicit Capture(LogLevel minLevel = LogLevel::Debug);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        // A copy, so a worker thread still logging cannot invalidate it.
        std::vector<Line> lines() const;
        std::vector<std::string> Texts() const;
        bool Contains(std::string_view text) const;
        void Clear();

    private:
        mutable std::mutex _mutex;
        std::vector<Line> _lines;
        Sink _previousSink;
        LogLevel _previousLevel;
    };

private:
    static void DefaultSink(LogLevel level, std::string_view message);
};

}  // namespace eng
