#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace backend {

// One SQLite file whose values are all text. Failures throw std::runtime_error. One thread at a time.
class Database {
public:
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    // Runs one statement, with `values` bound to its question marks.
    std::vector<Row> run(const char* sql, std::initializer_list<std::string_view> values = {});
    // All of `work` is stored, or none of it when it throws.
    void transaction(const std::function<void()>& work);

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

}  // namespace backend
