/*
 * Answers questions about the application and the machine it runs on. The application's values sit
 * in one process-wide struct that the setters change, while the device values are read from the
 * system again on each call. Only the install id is persistent, kept through PlayerPrefs. Where
 * the system gives no usable answer, the caller gets a fallback such as zero, "desktop" or "EN"
 * instead of an error.
 */
#include "engine/device/DeviceInfo.h"

#include <unistd.h>

#include <sys/utsname.h>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"

namespace eng {

namespace {

struct AppState {
    std::string version = "0.0.0";
    std::string applicationId = "com.studio.cafe";
#ifdef CAFE_TEST_BUILD
    BuildType buildType = BuildType::Test;
#else
    BuildType buildType = BuildType::Release;
#endif
};

// Built on first use, so it can be called even while other static objects are still being
// initialised.
AppState& A() {
    static AppState s;
    return s;
}

// An unset variable and an empty one look the same to the caller, which lets LanguageCode fall
// through to its next source.
std::string EnvOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

std::string AppInfo::Version() {
    return A().version;
}
void AppInfo::SetVersion(std::string version) {
    A().version = version.empty() ? "0.0.0" : std::move(version);
}
std::string AppInfo::ApplicationId() {
    return A().applicationId;
}
void AppInfo::SetApplicationId(std::string id) {
    A().applicationId = std::move(id);
}
std::string AppInfo::InstallerName() {
    return "local";
}
BuildType AppInfo::GetBuildType() {
    return A().buildType;
}
void AppInfo::SetBuildType(BuildType type) {
    A().buildType = type;
}

std::string DeviceInfo::NewUuid() {
    std::random_device rd;
    // random_device gives 32 bits a call, so two draws fill the upper and lower halves of the
    // 64-bit seed.
    std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
    uint8_t b[16];
    for (int i = 0; i < 16; i += 8) {
        uint64_t v = gen();
        for (int k = 0; k < 8; ++k)
            b[i + k] = uint8_t(v >> (8 * k));
    }
    // The high digit of byte 6 becomes the version, 4, and the top two bits of byte 8 become
    // binary 10: 0xFF turns into 0xBF there.
    b[6] = uint8_t((b[6] & 0x0F) | 0x40);
    b[8] = uint8_t((b[8] & 0x3F) | 0x80);
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[b[i] >> 4];
        out += kHex[b[i] & 0xF];
    }
    return out;
}

std::string DeviceInfo::UniqueIdentifier() {
    std::string id = PlayerPrefs::GetString(kInstallIdKey);
    // Only the length is checked: 32 digits and 4 dashes make 36. Any other length leads to a new
    // id, saved at once so that later runs find it.
    if (id.size() == 36) return id;
    id = NewUuid();
    PlayerPrefs::SetString(kInstallIdKey, id);
    PlayerPrefs::Save();
    return id;
}

std::string DeviceInfo::Model() {
    utsname u{};
    if (uname(&u) != 0) return "desktop";
    return std::string(u.machine);
}

std::string DeviceInfo::OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

int DeviceInfo::MemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened to 64 bits before multiplying: 4194304 pages of 4096 bytes give 16384 MB.
    return int((int64_t(pages) * size) / (1024 * 1024));
}

int DeviceInfo::ProcessorCount() {
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : int(n);
}

int DeviceInfo::ProcessorFrequencyMHz() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("cpu MHz", 0) == 0) {
            auto pos = line.find(':');
            // atoi skips the blanks after the colon and stops at the decimal point, so "2400.123"
            // gives 2400.
            if (pos != std::string::npos) return std::atoi(line.c_str() + pos + 1);
        }
    }
    return 0;
}

std::string DeviceInfo::ProcessorType() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            auto pos = line.find(':');
            // Skips the colon and the space after it. The length test matters because substr
            // throws when its start lies past the end.
            if (pos != std::string::npos && pos + 2 <= line.size()) return line.substr(pos + 2);
        }
    }
    return Model();
}

std::string DeviceInfo::AdvertisingId() {
    return {};
}

std::string DeviceInfo::LanguageCode() {
    std::string v = EnvOr("LC_ALL");
    if (v.empty()) v = EnvOr("LC_MESSAGES");
    if (v.empty()) v = EnvOr("LANG");
    // The C and POSIX locales name no language, so they count as English; "de_DE.UTF-8" passes and
    // gives "DE".
    if (v.size() < 2 || v == "C" || v.rfind("C.", 0) == 0 || v == "POSIX") return "EN";
    std::string code;
    for (char c : v.substr(0, 2))
        code += char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return code;
}

std::string DeviceInfo::LanguageName() {
    static const std::pair<const char*, const char*> kNames[] = {
        {"EN", "English"},    {"DE", "German"},   {"FR", "French"}, {"ES", "Spanish"}, {"IT", "Italian"},
        {"PT", "Portuguese"}, {"JA", "Japanese"}, {"KO", "Korean"}, {"ZH", "Chinese"}, {"RU", "Russian"},
    };
    std::string code = LanguageCode();
    for (auto& [c, n] : kNames) {
        if (code == c) return n;
    }
    // A code missing from the table is returned as it is, for example "NL".
    return code;
}

int DeviceInfo::ScreenWidth() {
    return Screen::width();
}
int DeviceInfo::ScreenHeight() {
    return Screen::height();
}

void DeviceInfo::OpenURL(const std::string& url) {
    Log::Info("[Device] open URL " + url);
}

void DeviceInfo::Quit() {
    Application::Quit();
}

}  // namespace eng
