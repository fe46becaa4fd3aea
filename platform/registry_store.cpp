// The file is a list of keys, each followed by its values:
//
//     [HKEY_LOCAL_MACHINE\software\Benthar]
//     VelkanMajor=binary:1
//     VelkanFile=string:/opt/velkan/Velkan%00
//
// Control characters and "%", "=" and "[" are written as "%" and two hexadecimal digits.
#include "platform/registry_store.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "platform/staged_files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace velkan {
namespace {

// Makes two spellings of a name one map entry. The spelling that was stored first stays: assigning
// through "FILE" to an entry "File" changes the value, not the name.
struct IgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const {
        return LowerCase(a) < LowerCase(b);
    }
};

struct Value {
    ValueType type;
    std::string data;
};

using Values = std::map<std::string, Value, IgnoringCase>;
using Keys = std::map<std::string, Values, IgnoringCase>;

std::string_view Label(ValueType type) {
    return type == ValueType::kString ? "=string:" : "=binary:";
}

std::string Escape(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    // Bytes are unsigned here, so those from 0x80 up are not below the blank and pass unchanged.
    // "%" is 37, which is 2 * 16 + 5 and becomes "%25". A line feed becomes "%0A", which keeps
    // every entry on one line.
    for (const uint8_t byte : AsBytes(text)) {
        if (byte < ' ' || byte == '%' || byte == '=' || byte == '[') {
            escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (size_t i = 0; i < escaped.size(); ++i) {
        auto byte = static_cast<uint8_t>(escaped[i]);
        if (byte == '%') {
            const std::string_view digits = escaped.substr(i + 1, 2);
            const char* end =
                std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
            // At the end of the text, or before a character that is no hexadecimal digit, fewer
            // than two digits are read: "%4" and "%4G" both stop after one and are refused.
            if (end - digits.data() != 2) throw DataError("a bad escape");
            i += 2;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

void ParseValue(const std::string& line, Values& values) {
    for (const ValueType type : {ValueType::kString, ValueType::kBinary}) {
        // Escape leaves no "=" in names or data, so in a line that Format wrote, the label found
        // is the real separator.
        if (const size_t at = line.find(Label(type)); at != std::string::npos) {
            values[Unescape(line.substr(0, at))] = {type,
                                                    Unescape(line.substr(at + Label(type).size()))};
            return;
        }
    }
    throw DataError("neither a key nor a value");
}

Keys Load(const std::string& path) {
    Keys keys;
    // A store that was never written counts as empty, not as damaged.
    if (IsMissing(path)) return keys;
    std::istringstream lines{std::string(AsText(ReadFile(path)))};
    Values* values = nullptr;
    for (std::string line; std::getline(lines, line);) {
        // A value cannot pass for a key, since Escape writes a leading "[" as "%5B".
        if (line.starts_with('[') && line.ends_with(']')) {
            // A key that is listed twice goes on filling the same values, and a later value
            // replaces an earlier one of that name.
            values = &keys[Unescape(line.substr(1, line.size() - 2))];
        } else if (!line.empty()) {
            if (values == nullptr) throw DataError("a value without a key");
            ParseValue(line, *values);
        }
    }
    return keys;
}

// Walks sorted maps, so equal contents give equal text, which TryUpdate relies on to detect a
// change.
std::string Format(const Keys& keys) {
    std::ostringstream text;
    for (const auto& [key, values] : keys) {
        text << '[' << Escape(key) << "]\n";
        for (const auto& [name, value] : values) {
            text << Escape(name) << Label(value.type) << Escape(value.data) << '\n';
        }
    }
    return text.str();
}

// Readers need no lock: the file is only ever replaced whole.
std::optional<Keys> TryLoad(const std::string& path) {
    try {
        return Load(path);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

template <class Change>
bool TryUpdate(const std::string& path, Change change) {
    try {
        // The folder must exist before it can be locked.
        std::filesystem::create_directories(FolderOf(path));
        const FolderLock lock(FolderOf(path));
        // Loaded under the lock, which is held until the file is replaced. Loaded any earlier, the
        // keys could lack another program's update, and writing them back would undo it.
        Keys keys = Load(path);
        // Formatted from the keys rather than taken from the file, so a different layout alone
        // does not cause a write.
        const std::string before = Format(keys);
        change(keys);
        if (const std::string after = Format(keys); after != before) {
            ReplaceFile(path, AsBytes(after));
        }
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Root 0x80000002 with "software\Benthar" gives "HKEY_LOCAL_MACHINE\software\Benthar". An empty
// subKey gives the bare root name, and an unknown root gives nothing.
std::optional<std::string> KeyPath(RootKey root, std::string_view subKey) {
    for (const RootKeyName& known : kRootKeys) {
        if (known.root == root) {
            return std::string(known.name).append(subKey.empty() ? "" : "\\").append(subKey);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string RegistryStore::UserPath() {
    const std::string folder = ConfigFolder();
    return folder.empty() ? "" : JoinPath(JoinPath(folder, "velkan"), "registry.txt");
}

std::optional<KeyHandle> RegistryStore::RegOpenKeyExA(RootKey root, std::string_view subKey,
                                                      KeyAccess access) {
    const auto keyPath = KeyPath(root, subKey);
    const auto keys = TryLoad(path_);
    // A known root opens even when the file does not list it; other keys must be there.
    if (!keyPath || !keys || !(subKey.empty() || keys->contains(*keyPath))) return std::nullopt;
    return Open(*keyPath, access);
}

std::optional<KeyHandle> RegistryStore::RegCreateKeyA(RootKey root, std::string_view subKey) {
    const auto keyPath = KeyPath(root, subKey);
    const auto create = [&](Keys& keys) {
        // For "HKEY_LOCAL_MACHINE\software\Benthar" this adds the path up to "software", then,
        // when no backslash is left, the whole path. A bare root adds nothing, and keys that exist
        // keep their values.
        for (size_t end = keyPath->find('\\'); end != std::string::npos;) {
            end = keyPath->find('\\', end + 1);
            keys.try_emplace(keyPath->substr(0, end));
        }
    };
    // Tests keyPath first, because create dereferences it.
    if (!keyPath || !TryUpdate(path_, create)) return std::nullopt;
    return Open(*keyPath, KeyAccess::kWrite);
}

std::optional<std::string> RegistryStore::RegQueryValueExA(KeyHandle key,
                                                           std::string_view name) const {
    const std::string* keyPath = PathOf(key, KeyAccess::kRead);
    auto keys = TryLoad(path_);
    if (keyPath == nullptr || !keys) return std::nullopt;
    // A key that is not in the file is added, empty, to this local copy only, so the search below
    // finds nothing.
    const Values& values = (*keys)[*keyPath];
    const auto value = values.find(std::string(name));
    if (value == values.end()) return std::nullopt;
    return value->second.data;
}

bool RegistryStore::RegSetValueExA(KeyHandle key, std::string_view name, ValueType type,
                                   std::string data) {
    const std::string* keyPath = PathOf(key, KeyAccess::kWrite);
    if (keyPath == nullptr) return false;
    // "abc" is stored as four bytes and appears in the file as "abc%00".
    if (type == ValueType::kString && !data.ends_with('\0')) data += '\0';
    // Creates the key again if it has left the file since it was opened.
    return TryUpdate(path_, [&](Keys& keys) { keys[*keyPath][std::string(name)] = {type, data}; });
}

void RegistryStore::RegCloseKey(KeyHandle key) { openKeys_.erase(key); }

KeyHandle RegistryStore::Open(std::string keyPath, KeyAccess access) {
    // Counts from 1 and does not reuse the number of a closed key, so a stale handle finds nothing
    // rather than another key.
    const KeyHandle key{++handlesGiven_};
    openKeys_[key] = {std::move(keyPath), access};
    return key;
}

const std::string* RegistryStore::PathOf(KeyHandle key, KeyAccess access) const {
    const auto open = openKeys_.find(key);
    // Access must match exactly: a key opened for writing cannot be read. The pointer leads into
    // openKeys_ and holds until RegCloseKey removes the entry.
    return open != openKeys_.end() && open->second.access == access ? &open->second.path : nullptr;
}

}  // namespace velkan
