#include "tests/imagelib/reference_decoders.h"

#include <cstdio>

#include <jpeglib.h>

Bytes DecodeJpegSamples(const std::string& path, int* width, int* height, int* components) {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    *width = static_cast<int>(cinfo.output_width);
    *height = static_cast<int>(cinfo.output_height);
    *components = cinfo.output_components;
    Bytes samples(static_cast<size_t>(*width) * *height * *components);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &samples[static_cast<size_t>(cinfo.output_scanline) * *width * *components];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return samples;
}

namespace {
HANDLE InheritableFile(const std::string& path) {
    if (path.empty()) return nullptr;
    SECURITY_ATTRIBUTES security = {sizeof(security), nullptr, TRUE};
    return ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}
}

int RunProgram(const std::string& program, const std::string& arguments, const std::string& stdoutPath,
               const std::string& stderrPath) {
    std::string commandLine = "\"" + program + "\" " + arguments;
    HANDLE out = InheritableFile(stdoutPath);
    HANDLE err = InheritableFile(stderrPath);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out ? out : ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = err ? err : ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info = {};
    const BOOL started = ::CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &info);
    if (out) ::CloseHandle(out);
    if (err) ::CloseHandle(err);
    if (!started) return -1;
    DWORD status = static_cast<DWORD>(-1);
    if (::WaitForSingleObject(info.hProcess, 60000) == WAIT_OBJECT_0) ::GetExitCodeProcess(info.hProcess, &status);
    else ::TerminateProcess(info.hProcess, 99);
    ::CloseHandle(info.hProcess);
    ::CloseHandle(info.hThread);
    return static_cast<int>(status);
}
