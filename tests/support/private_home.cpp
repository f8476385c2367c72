// Every test process gets a home folder of its own, made before main and removed at its end, so
// that neither the program nor the libraries it uses (the file dialog's history, for one) write to
// the user's own files. A process that a test starts, as a death test does, shares its parent's.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateFolder = 0700;
// Names the home folder of the process that made it.
constexpr const char* kOwnerVariable = "VEXO_TEST_HOME";

class CPrivateHome {
public:
    CPrivateHome() {
        if (const char* parents = std::getenv(kOwnerVariable); parents && *parents)
            return;
        std::string pattern = (fs::temp_directory_path() / "vexo-home-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("cannot create a home folder for the test");
            std::abort();
        }
        m_home = pattern;
        setenv(kOwnerVariable, pattern.c_str(), 1);
        setenv("HOME", pattern.c_str(), 1);
        SetFolder("XDG_CONFIG_HOME", ".config");
        SetFolder("XDG_DATA_HOME", ".local/share");
        SetFolder("XDG_CACHE_HOME", ".cache");
        SetFolder("XDG_STATE_HOME", ".local/state");
        SetFolder("XDG_RUNTIME_DIR", "runtime");
    }
    CPrivateHome(const CPrivateHome&) = delete;
    CPrivateHome& operator=(const CPrivateHome&) = delete;

    ~CPrivateHome() {
        std::error_code ignored;
        if (!m_home.empty())
            fs::remove_all(m_home, ignored);
    }

private:
    void SetFolder(const char* variable, const char* name) const {
        const fs::path folder = m_home / name;
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        chmod(folder.c_str(), kPrivateFolder);
        setenv(variable, folder.c_str(), 1);
    }

    fs::path m_home;
};

const CPrivateHome g_privateHome;

}  // namespace
