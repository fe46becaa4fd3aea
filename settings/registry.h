// Registry values addressed by a key path in text: a root's name, a backslash and the sub-key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/registry_store.h"

namespace velkan {

// The keys that both programs share with a sibling tool.
inline constexpr std::string_view kParentKey = R"(HKEY_LOCAL_MACHINE\software\Benthar)";
inline constexpr std::string_view kSharedKey = R"(HKEY_LOCAL_MACHINE\software\Benthar\Quorvil)";

inline constexpr RootKey kNoRoot = 0;

// kNoRoot for any text but a root's exact name.
RootKey GetRootKey(std::string_view name);

// Whether a read failed.
bool IsErr(std::string_view value);

// A read that fails gives "Err". Under an unknown root a read gives the empty text and a write
// does nothing; a malformed path is reported and then treated the same.
class Registry {
public:
    struct KeyPath {
        RootKey root;
        std::string_view subKey;
    };

    Registry(std::string storePath, Dialogs& dialogs)
        : store_(std::move(storePath)), dialogs_(dialogs) {}

    KeyPath SplitKeyPath(std::string_view keyPath);

    void CreateRegKey(std::string_view keyPath);

    // The data as stored: a string ends in its NUL.
    std::string ReadRegValue(std::string_view keyPath, std::string_view name);

    // A string of up to 254 bytes, without its leading blanks and its NUL.
    std::string ReadRegString(std::string_view keyPath, std::string_view name);

    // Neither write creates the key. Only the binary one reports a failure.
    void WriteRegString(std::string_view keyPath, std::string_view name, std::string value);
    void WriteRegBinary(std::string_view keyPath, std::string_view name, std::string data);

private:
    std::optional<std::string> Query(std::string_view keyPath, std::string_view name);
    bool Set(std::string_view keyPath, std::string_view name, ValueType type, std::string data);

    RegistryStore store_;
    Dialogs& dialogs_;
};

}  // namespace velkan
