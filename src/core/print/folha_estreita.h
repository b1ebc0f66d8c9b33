#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace arv::impressao {

class EscritorPagina;

// A printed document on the narrow page: each page opens with the narrow header and a
// rule of "=", and closes with the narrow footer at its foot; a line that would reach
// the footer goes on a new page.
class FolhaEstreita {
public:
    // The header's title, the footer's code, version and mark (the reprint word, or empty).
    FolhaEstreita(EscritorPagina &e, QString titulo, QString codigo, QString versao, QString marca = QString());

    // Portrait, "Courier New" at the size, and the first page's header.
    void comecar(double tamanhoFonte);
    // The texts at their columns, on a line of their own.
    void linha(const std::vector<std::pair<int, QString>> &textos);
    // A rule of the pattern on a line of its own.
    void regua(const QString &padrao = QStringLiteral("-"));
    // The last page's footer, and the document ended.
    void terminar();

private:
    void proximaLinha();
    void cabecalho();
    void rodape();

    EscritorPagina &e_;
    QString titulo_, codigo_, versao_, marca_;
    int pagina_ = 0;
};

} // namespace arv::impressao
