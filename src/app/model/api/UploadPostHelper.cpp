/*
 * Joins text parts and one file into a multipart body whose parts all open with the boundary from
 * getBoundary. The request's content type must name that same boundary.
 */
#include "app/model/api/UploadPostHelper.h"

#include "runtime/core/Random.h"

namespace kz::UploadPostHelper {
namespace {

std::string partHead(const std::string& name) {
    return "--" + getBoundary() + "\r\nContent-Disposition: form-data; name=\"" + name + '"';
}

std::string textPart(const std::string& name, const std::string& value) {
    return partHead(name) + "\r\n\r\n" + value + "\r\n";
}

}  // namespace

const std::string& getBoundary() {
    static const std::string boundary = [] {
        std::string letters(32, 'a');
        for (char& letter : letters) letter = static_cast<char>('a' + Random::index(26));
        return letters;
    }();
    return boundary;
}

Bytes getPostData(const std::string& fileName, BytesView bytes, Url::Form parameters) {
    // Overwrites a "Filename" field that the caller may have passed.
    parameters["Filename"] = fileName;
    Bytes body;
    for (const auto& [name, value] : parameters) body += textPart(name, value);
    body += partHead("file") + "; filename=\"" + fileName + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
    // The bytes go in unescaped, so the boundary must not occur in them; its random letters make
    // that very unlikely.
    body.append(bytes).append("\r\n\r\n");
    return body + textPart("Upload", "Submit Query") + "--" + getBoundary() + "--";
}

}  // namespace kz::UploadPostHelper
