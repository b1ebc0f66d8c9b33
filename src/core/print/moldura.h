#pragma once

#include <QString>

namespace arv::impressao {

class EscritorPagina;

// The frame of every printed listing, written at the writer's current position.
// The screen owns the document: orientation, font, line count, page breaks.

// A number printed as a number: the sign's place (blank when positive), the digits, a blank.
QString numeroImpresso(qint64 n);

// Wide header (landscape): title at column 0, "ARVENTIS18" at 135, date and time at 150; line left open.
void IMPRIMIR_CABECALHO(EscritorPagina &e, const QString &titulo);
// Narrow header: "ARVENTIS18" at 80, date and time at 98; line left open.
void IMPRIMIR_CABECALHO_2(EscritorPagina &e, const QString &titulo);

// A rule of whole repetitions of the pattern across the printable width; line left open.
void IMPRIMIR_LINHA(EscritorPagina &e, const QString &padrao);

// Wide footer: rule, blank line, report code, "Versão.:" and version at 30, the
// reprint mark at 65 for "REIMPRIMIR", "Pág .:" and the page at 195; line ended.
// Returns the new line count of the page, 0.
int IMPRIMIR_RODAPE(EscritorPagina &e, const QString &codigo, const QString &versao, const QString &reimpressao,
                    int pagina);
// Narrow footer: as the wide one, the mark also for "REIMPRESSAO", "Pág .:" at 130; line left open.
int IMPRIMIR_RODAPE_2(EscritorPagina &e, const QString &codigo, const QString &versao, const QString &reimpressao,
                      int pagina);

} // namespace arv::impressao
