/*
 * Converts text between std::string, read and written as UTF-8, and QString.
 */
#pragma once

#include <string>

#include <QString>

namespace velkan {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace velkan
