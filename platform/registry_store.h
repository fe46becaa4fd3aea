#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velkan {

using RootKey = uint32_t;

struct RootKeyName {
    std::string_view name;
    RootKey root;
};

inline constexpr std::array<RootKeyName, 7> kRootKeys = {{
    {"HKEY_CLASSES_ROOT", 0x80000000},
    {"HKEY_CURRENT_USER", 0x80000001},
    {"HKEY_LOCAL_MACHINE", 0x80000002},
    {"HKEY_USERS", 0x80000003},
    {"HKEY_PERFORMANCE_DATA", 0x80000004},
    {"HKEY_CURRENT_CONFIG", 0x80000005},
    {"HKEY_DYN_DATA", 0x80000006},
}};

enum class KeyHandle {};
enum class KeyAccess : uint32_t { kRead = 0x20019, kWrite = 0x20006 };
enum class ValueType : uint32_t { kString = 1, kBinary = 3 };

// Keys and values in one text file, with names matched without regard to case. Every call goes to
// the file, so programs that run at once keep each other's values. While the file is damaged every
// call fails, and the file stays for its owner to mend.
class RegistryStore {
public:
    explicit RegistryStore(std::string path) : path_(std::move(path)) {}

    // The current user's file; empty, and so unusable, when the user has no folder for settings.
    static std::string UserPath();

    std::optional<KeyHandle> RegOpenKeyExA(RootKey root, std::string_view subKey, KeyAccess access);

    // Creates the key and its parents as needed, and opens it for writing.
    std::optional<KeyHandle> RegCreateKeyA(RootKey root, std::string_view subKey);

    std::optional<std::string> RegQueryValueExA(KeyHandle key, std::string_view name) const;

    // A string is stored with a terminating NUL, which is added when it has none.
    bool RegSetValueExA(KeyHandle key, std::string_view name, ValueType type, std::string data);

    void RegCloseKey(KeyHandle key);

private:
    struct OpenKey {
        std::string path;
        KeyAccess access;
    };

    KeyHandle Open(std::string keyPath, KeyAccess access);
    const std::string* PathOf(KeyHandle key, KeyAccess access) const;

    std::string path_;
    std::map<KeyHandle, OpenKey> openKeys_;
    int handlesGiven_ = 0;
};

}  // namespace velkan
