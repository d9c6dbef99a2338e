#pragma once
// Facts about the application and the device it runs on. Desktop builds answer with local
// values: no hardware id is ever read; the unique id is a random per-install UUID kept in the
// preferences.
#include <cstdint>
#include <string>

namespace eng {

enum class BuildType { Release = 0, Test = 1, Editor = 2 };

class AppInfo {
public:
    static std::string Version();  // "0.0.0" unless set
    static void SetVersion(std::string version);
    static std::string ApplicationId();
    static void SetApplicationId(std::string id);
    static std::string InstallerName();
    static BuildType GetBuildType();
    static void SetBuildType(BuildType type);
    static constexpr int kPlatform = 2;
    static constexpr const char* kSubPlatform = "Google";
};

class DeviceInfo {
public:
    static constexpr const char* kInstallIdKey = "DEVICE_INSTALL_ID1";

    // 32 lower-case hex digits in groups 8-4-4-4-12, made on first use and saved in the
    // preferences.
    static std::string UniqueIdentifier();
    // A new random version-4 UUID.
    static std::string NewUuid();

    static std::string Model();
    static std::string OperatingSystem();
    static int MemoryMB();
    static int ProcessorCount();
    static int ProcessorFrequencyMHz();
    static std::string ProcessorType();
    // Empty on desktop.
    static std::string AdvertisingId();
    // From LC_ALL, LC_MESSAGES or LANG: the two-letter code upper-cased ("EN"), "EN" when unset.
    static std::string LanguageCode();
    static std::string LanguageName();

    static int ScreenWidth();
    static int ScreenHeight();
    // Logs the address only; no browser is opened by headless builds.
    static void OpenURL(const std::string& url);
    static void Quit();
};

}  // namespace eng
