#include "framework/app.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "framework/win_handles.h"
#include "framework/wnd.h"

namespace {
CWinApp* g_pApp = nullptr;
// String resource of the application title, used when no name is given.
constexpr UINT kAppTitleString = 57344;

HKEY OpenOrCreate(HKEY parent, const char* path) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (::RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                          &key, &disposition) != ERROR_SUCCESS)
        return nullptr;
    return key;
}
}

CWinApp* AfxGetApp() { return g_pApp; }

CWinApp::CWinApp(const char* appName) {
    if (appName) {
        m_appName = appName;
        m_pszAppName = m_appName;
    }
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) g_pApp = nullptr;
}

void CWinApp::InitApplication(HINSTANCE instance, char* cmdLine, int cmdShow) {
    m_hInstance = instance;
    m_lpCmdLine = cmdLine;
    m_nCmdShow = cmdShow;
    if (!m_pszAppName) {
        if (!m_appName.LoadString(kAppTitleString)) {
            char path[MAX_PATH] = {};
            ::GetModuleFileNameA(nullptr, path, MAX_PATH);
            m_appName = path;
            const int slash = m_appName.ReverseFind('\\');
            m_appName = m_appName.Mid(slash + 1);
            const int dot = m_appName.ReverseFind('.');
            if (dot > 0) m_appName = m_appName.Left(dot);
        }
        m_pszAppName = m_appName;
    }
    m_pszProfileName = m_pszAppName;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    if (!m_pMainWnd) return ExitInstance();
    MSG msg;
    BOOL got;
    while ((got = ::GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        if (got == -1) break;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    m_exitCode = got == 0 ? static_cast<int>(msg.wParam) : 1;
    return ExitInstance();
}

int CWinApp::ExitInstance() { return m_exitCode; }

void CWinApp::DoWaitCursor(int code) {
    static HCURSOR restore = nullptr;
    if (code > 0) restore = ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    else if (code < 0) ::SetCursor(restore ? restore : ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

void CWinApp::SetRegistryKey(const char* key) {
    m_registryKey = key ? key : "";
    m_pszRegistryKey = m_registryKey;
    if (!m_pszProfileName) m_pszProfileName = m_pszAppName;
}

HKEY CWinApp::GetAppRegistryKey() {
    if (!m_pszRegistryKey || !m_pszProfileName) return nullptr;
    UniqueRegKey software(OpenOrCreate(HKEY_CURRENT_USER, "Software"));
    if (!software) return nullptr;
    UniqueRegKey company(OpenOrCreate(software.get(), m_pszRegistryKey));
    if (!company) return nullptr;
    return OpenOrCreate(company.get(), m_pszProfileName);
}

namespace {
HKEY OpenSection(CWinApp& app, const char* section) {
    UniqueRegKey appKey(app.GetAppRegistryKey());
    if (!appKey) return nullptr;
    return OpenOrCreate(appKey.get(), section);
}
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) {
    UniqueRegKey key(OpenSection(*this, section));
    if (!key) return static_cast<UINT>(defaultValue);
    DWORD value = 0, type = 0, size = sizeof(value);
    if (::RegQueryValueExA(key.get(), entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(value))
        return static_cast<UINT>(defaultValue);
    return value;
}

namespace {
// Bytes of the program's code page that one wide character can become.
size_t LongestCodePageCharacter() {
    CPINFO info = {};
    return ::GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 0 ? info.MaxCharSize : 4;
}

// The size in bytes of the string value `entry` as the system stores it (wide characters),
// or FALSE when there is no such string. Asked through the wide call, the system does not
// hand the value over for this; the byte-character call reads a string whole to count its
// bytes in the code page.
BOOL StoredStringSize(HKEY key, const char* entry, DWORD& size) {
    const int length = ::MultiByteToWideChar(CP_ACP, 0, entry, -1, nullptr, 0);
    if (length <= 0) return FALSE;
    std::wstring name(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, entry, -1, &name[0], length);
    DWORD type = 0;
    size = 0;
    return ::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ;
}
}  // namespace

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue) {
    UniqueRegKey key(OpenSection(*this, section));
    if (!key) return CString(defaultValue);
    // Read straight into the string's own memory: a list of 100 000 paths is 6 MB, and a
    // copy of it costs as much as reading the rest of the settings. The value may change
    // between asking its size and reading it; a second change gives the default.
    const size_t longestCharacter = LongestCodePageCharacter();
    for (int attempt = 0; attempt < 2; ++attempt) {
        DWORD stored = 0;
        if (!StoredStringSize(key.get(), entry, stored)) break;
        std::string text((stored / sizeof(WCHAR) + 1) * longestCharacter, '\0');
        DWORD size = static_cast<DWORD>(text.size()), type = 0;
        const LONG read = ::RegQueryValueExA(key.get(), entry, nullptr, &type, reinterpret_cast<BYTE*>(&text[0]), &size);
        if (read == ERROR_MORE_DATA) continue;
        if (read != ERROR_SUCCESS || type != REG_SZ) break;
        // As a C string: up to the first NUL.
        text.resize(std::char_traits<char>::length(text.c_str()));
        // Room made for several bytes a character and not taken is given back.
        if (longestCharacter > 1) text.shrink_to_fit();
        return CString(std::move(text));
    }
    return CString(defaultValue);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
    UniqueRegKey key(OpenSection(*this, section));
    if (!key) return FALSE;
    const DWORD data = static_cast<DWORD>(value);
    return ::RegSetValueExA(key.get(), entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data)) ==
           ERROR_SUCCESS;
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
    UniqueRegKey key(OpenSection(*this, section));
    if (!key) return FALSE;
    const char* text = value ? value : "";
    return ::RegSetValueExA(key.get(), entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                            static_cast<DWORD>(std::strlen(text) + 1)) == ERROR_SUCCESS;
}

int CWinApp::GetArgCount() const { return __argc; }

CString CWinApp::GetArg(int index) const {
    if (index < 0 || index >= __argc || !__argv) return CString();
    return CString(__argv[index]);
}

int AfxMessageBox(const char* text, UINT type, UINT) {
    CWinApp* app = AfxGetApp();
    HWND owner = ::GetActiveWindow();
    if (!owner && app && app->m_pMainWnd) owner = app->m_pMainWnd->m_hWnd;
    return ::MessageBoxA(owner, text, app ? app->m_pszAppName : nullptr, type);
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
    CString text;
    text.LoadString(stringId);
    return AfxMessageBox(text, type, helpId);
}
