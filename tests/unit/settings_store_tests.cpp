// Settings store against the prefix's real registry: results, buffer clearing, sub-paths.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "counters/settings_store.h"
#include "tests/unit/registry_helpers.h"

namespace {

constexpr char kTestKey[] = "Software\\Tapwell Store Tests";
constexpr char kTestSubKey[] = "Software\\Tapwell Store Tests\\Sub";

int KeyExists(const char* path) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    RegCloseKey(key);
    return 1;
}

// The stored type and bytes of a value, straight from the registry; false when absent.
bool QueryRaw(const char* path, const char* name, DWORD* type, std::string* bytes) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char data[1024];
    DWORD size = sizeof data;
    LONG result = RegQueryValueExA(key, name, nullptr, type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return false;
    bytes->assign(data, size);
    return true;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        DeleteTree(HKEY_LOCAL_MACHINE, kTestKey);
        DeleteTree(HKEY_LOCAL_MACHINE, kVendorKey);
    }
};

struct WriteCase {
    const char* what;
    DWORD type;
    const char* data;
    int size;
    int result;
    bool stored;
    std::string bytes;
};

TEST_F(SettingsStoreTest, WriteValueResultsAndStoredBytes) {
    const DWORD number = 0x01020304;
    const char* numberBytes = reinterpret_cast<const char*>(&number);
    const WriteCase cases[] = {
        {"empty REG_SZ of size 0 stores its zero byte", REG_SZ, "", 0, 1, true,
         std::string("\0", 1)},
        {"REG_SZ of size 0 stores length plus one", REG_SZ, "abc", 0, 1, true,
         std::string("abc\0", 4)},
        {"REG_SZ with a given size stores that many bytes", REG_SZ, "abcdef", 3, 1, true,
         std::string("abc", 3)},
        {"REG_DWORD of size 4", REG_DWORD, numberBytes, 4, 1, true, std::string(numberBytes, 4)},
        {"REG_DWORD of size 0 writes nothing", REG_DWORD, numberBytes, 0, 0, false, ""},
        {"negative size writes nothing", REG_DWORD, numberBytes, -4, 0, false, ""},
    };
    for (const WriteCase& c : cases) {
        Clean();
        EXPECT_EQ(c.result,
                  WriteValue(HKEY_LOCAL_MACHINE, kTestSubKey, "V", c.type, c.data, c.size))
            << c.what;
        DWORD type = 0;
        std::string bytes;
        EXPECT_EQ(c.stored, QueryRaw(kTestSubKey, "V", &type, &bytes)) << c.what;
        if (c.stored) {
            EXPECT_EQ(c.type, type) << c.what;
            EXPECT_EQ(c.bytes, bytes) << c.what;
        } else {
            EXPECT_FALSE(KeyExists(kTestKey)) << c.what << ": no key may be created";
        }
    }
}

TEST_F(SettingsStoreTest, WriteValueCreatesMissingParentsAndFailsOnlyAtTheKey) {
    const DWORD number = 7;
    EXPECT_EQ(1, WriteValue(HKEY_LOCAL_MACHINE, "Software\\Tapwell Store Tests\\A\\B\\C", "N",
                            REG_DWORD, &number, 4));
    EXPECT_TRUE(KeyExists("Software\\Tapwell Store Tests\\A\\B\\C"));
    EXPECT_EQ(0, WriteValue(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x4321)), kTestKey, "N",
                            REG_DWORD, &number, 4))
        << "a root that is no open key";
    // A value name the registry refuses: the value is not set, the result is still 1 and
    // the created key stays.
    std::string hugeName(20000, 'n');
    EXPECT_EQ(1, WriteValue(HKEY_LOCAL_MACHINE, kTestSubKey, hugeName.c_str(), REG_DWORD,
                            &number, 4));
    EXPECT_TRUE(KeyExists(kTestSubKey));
    DWORD type;
    std::string bytes;
    EXPECT_FALSE(QueryRaw(kTestSubKey, hugeName.c_str(), &type, &bytes));
}

TEST_F(SettingsStoreTest, ReadValueOfMissingValueOrKeyReadsZeroAndEmpty) {
    for (const char* path : {kTestSubKey, "Software\\Tapwell Store Tests\\Missing"}) {
        if (path == kTestSubKey) {
            const DWORD other = 5;
            WriteValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Other", REG_DWORD, &other, 4);
        }
        DWORD number = 0xAAAAAAAA;
        EXPECT_EQ(0, ReadValue(HKEY_LOCAL_MACHINE, path, "Absent", REG_DWORD, &number, 4)) << path;
        EXPECT_EQ(0u, number) << path;
        char text[16] = "leftover";
        EXPECT_EQ(0, ReadValue(HKEY_LOCAL_MACHINE, path, "Absent", REG_SZ, text, sizeof text))
            << path;
        EXPECT_STREQ("", text) << path;
    }
}

TEST_F(SettingsStoreTest, ReadValueOfZeroLengthValueReturnsZero) {
    ASSERT_TRUE(SetRawValue(kTestSubKey, "Empty", REG_BINARY, "", 0));
    char buffer[8];
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(0, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Empty", REG_BINARY, buffer,
                           sizeof buffer));
    EXPECT_EQ(std::string(8, '\0'), std::string(buffer, 8));
}

TEST_F(SettingsStoreTest, ReadValueClearsWholeBufferUpTo256BytesElseFirstByte) {
    ASSERT_TRUE(SetRawValue(kTestSubKey, "Short", REG_SZ, "hi", 3));
    char buffer[300];
    for (int size : {16, 256}) {
        memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(1, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Short", REG_SZ, buffer, size));
        EXPECT_STREQ("hi", buffer);
        EXPECT_EQ(std::string(size - 3, '\0'), std::string(buffer + 3, size - 3)) << size;
        EXPECT_EQ('x', buffer[size]) << "beyond the buffer";
        memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(0, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Absent", REG_SZ, buffer, size));
        EXPECT_EQ(std::string(size, '\0'), std::string(buffer, size)) << size;
    }
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(1, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Short", REG_SZ, buffer, 257));
    EXPECT_STREQ("hi", buffer);
    EXPECT_EQ('x', buffer[3]) << "a buffer above 256 bytes is cleared in its first byte only";
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(0, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Absent", REG_SZ, buffer, 300));
    EXPECT_EQ(0, buffer[0]);
    EXPECT_EQ('x', buffer[1]);
    EXPECT_EQ('x', buffer[299]);
}

TEST_F(SettingsStoreTest, ReadValueTakesStoredBytesWhateverTheirType) {
    ASSERT_TRUE(SetRawValue(kTestSubKey, "Text", REG_SZ, "abc", 4));
    DWORD number = 0;
    EXPECT_EQ(1, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Text", REG_DWORD, &number, 4));
    EXPECT_EQ(0x00636261u, number);
    ASSERT_TRUE(SetRawValue(kTestSubKey, "Two", REG_BINARY, "\x01\x02", 2));
    number = 0xFFFFFFFF;
    EXPECT_EQ(1, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Two", REG_DWORD, &number, 4));
    EXPECT_EQ(0x0201u, number) << "the bytes not stored read as cleared";
}

TEST_F(SettingsStoreTest, ReadValueOfValueLargerThanBufferFailsCleared) {
    ASSERT_TRUE(SetRawValue(kTestSubKey, "Long", REG_SZ, "12345", 6));
    DWORD number = 0xAAAAAAAA;
    EXPECT_EQ(0, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Long", REG_DWORD, &number, 4));
    EXPECT_EQ(0u, number);
    std::string big(400, 'b');
    ASSERT_TRUE(SetRawValue(kTestSubKey, "Big", REG_SZ, big.c_str(), 401));
    char buffer[300];
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(0, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Big", REG_SZ, buffer, 300));
    EXPECT_STREQ("", buffer) << "a caller never sees part of a value";
}

// A text stored without its terminating zero (hand-edited or written by another program)
// still reads as a terminated text, or not at all when the zero no longer fits.
TEST_F(SettingsStoreTest, ReadValueOfTextWithoutTerminatorReadsTerminated) {
    ASSERT_TRUE(SetRawValue(kTestSubKey, "Bare", REG_SZ, "abc", 3));
    char buffer[300];
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(1, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Bare", REG_SZ, buffer, 300));
    EXPECT_STREQ("abc", buffer) << "a buffer above 256 bytes is not cleared beyond its first";

    std::string full(256, 'p');
    ASSERT_TRUE(SetRawValue(kTestSubKey, "Full", REG_SZ, full.data(), 256));
    char path[256];
    memset(path, 'x', sizeof path);
    EXPECT_EQ(0, ReadValue(HKEY_LOCAL_MACHINE, kTestSubKey, "Full", REG_SZ, path, 256));
    EXPECT_EQ(0, path[0]);
    EXPECT_EQ(0, path[255]) << "no unterminated text is handed out";
}

TEST_F(SettingsStoreTest, DeleteValueAndDeleteKeyResults) {
    const DWORD number = 1;
    WriteValue(HKEY_LOCAL_MACHINE, kTestSubKey, "V", REG_DWORD, &number, 4);
    EXPECT_EQ(1, DeleteValue(HKEY_LOCAL_MACHINE, kTestSubKey, "V"));
    DWORD type;
    std::string bytes;
    EXPECT_FALSE(QueryRaw(kTestSubKey, "V", &type, &bytes));
    EXPECT_EQ(0, DeleteValue(HKEY_LOCAL_MACHINE, kTestSubKey, "V")) << "missing value";
    EXPECT_EQ(0, DeleteValue(HKEY_LOCAL_MACHINE, "Software\\Tapwell Store Tests\\None", "V"))
        << "missing key";

    EXPECT_EQ(0, DeleteKey(HKEY_LOCAL_MACHINE, kTestKey)) << "a key with a subkey stays";
    EXPECT_TRUE(KeyExists(kTestSubKey));
    EXPECT_EQ(1, DeleteKey(HKEY_LOCAL_MACHINE, kTestSubKey));
    EXPECT_FALSE(KeyExists(kTestSubKey));
    EXPECT_EQ(0, DeleteKey(HKEY_LOCAL_MACHINE, kTestSubKey)) << "missing key";
    EXPECT_EQ(1, DeleteKey(HKEY_LOCAL_MACHINE, kTestKey));
}

struct SettingCase {
    const char* name;
    const char* keyPath;
    const char* valueName;
};

TEST_F(SettingsStoreTest, SettingNamesSplitAtTheLastBackslashAfterTheFirstCharacter) {
    const SettingCase cases[] = {
        {"Plain", kProductKey, "Plain"},
        {"X\\Y\\Z", "Software\\Orbwright Software\\Tapwell\\X\\Y", "Z"},
        {"\\Lead", kProductKey, "\\Lead"},
        {"Sub\\", "Software\\Orbwright Software\\Tapwell\\Sub", ""},
    };
    DWORD value = 40;
    for (const SettingCase& c : cases) {
        ++value;
        EXPECT_EQ(1, WriteSetting(c.name, REG_DWORD, &value, 4)) << c.name;
        DWORD type = 0;
        std::string bytes;
        ASSERT_TRUE(QueryRaw(c.keyPath, c.valueName, &type, &bytes)) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&value), 4), bytes) << c.name;
        DWORD read = 0;
        EXPECT_EQ(1, ReadSetting(c.name, REG_DWORD, &read, 4)) << c.name;
        EXPECT_EQ(value, read) << c.name;
    }
    EXPECT_TRUE(
        DeleteValue(HKEY_LOCAL_MACHINE, "Software\\Orbwright Software\\Tapwell\\X\\Y", "Z"));
    DWORD read = 9;
    EXPECT_EQ(0, ReadSetting("X\\Y\\Z", REG_DWORD, &read, 4));
    EXPECT_EQ(0u, read);
}

TEST_F(SettingsStoreTest, SettingsStringsKeepTheirZeroAndReadBack) {
    EXPECT_EQ(1, WriteSetting("Path", REG_SZ, "C:", 0));
    DWORD type = 0;
    std::string bytes;
    ASSERT_TRUE(QueryRaw(kProductKey, "Path", &type, &bytes));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    EXPECT_EQ(std::string("C:\0", 3), bytes);
    char text[256];
    EXPECT_EQ(1, ReadSetting("Path", REG_SZ, text, sizeof text));
    EXPECT_STREQ("C:", text);
}

TEST_F(SettingsStoreTest, OverlongSettingNamesAreRefusedUntouched) {
    const DWORD value = 3;
    std::string fits(255, 'f');
    EXPECT_EQ(1, WriteSetting(fits.c_str(), REG_DWORD, &value, 4));
    DWORD read = 0;
    EXPECT_EQ(1, ReadSetting(fits.c_str(), REG_DWORD, &read, 4));
    EXPECT_EQ(3u, read);
    DeleteTree(HKEY_LOCAL_MACHINE, kVendorKey);

    // The name, or the ProductKey with its sub-path, would not fit 256 bytes.
    const std::string refused[] = {std::string(256, 'n'),
                                   std::string(220, 's') + "\\V",
                                   std::string(300, 's') + "\\V"};
    for (const std::string& name : refused) {
        EXPECT_EQ(0, WriteSetting(name.c_str(), REG_DWORD, &value, 4)) << name.size();
        EXPECT_FALSE(KeyExists(kVendorKey)) << name.size();
        read = 0xAAAAAAAA;
        EXPECT_EQ(0, ReadSetting(name.c_str(), REG_DWORD, &read, 4)) << name.size();
        EXPECT_EQ(0u, read) << "refused reads still leave the buffer cleared";
    }
}

}  // namespace
