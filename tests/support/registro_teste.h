#pragma once

#include "core/db/resultado.h"

#include <QString>

namespace arv::teste {

// The error registry as the tests see it.
void limparRegistroErros();
// COD_ERRO, PSE, PRC, ERRO and QTDE of every registry row, in number order.
db::Resultado registroErros();
// Renames a table of the documentation database, to make a handler's read fail.
void renomearTabelaDoc(const QString &de, const QString &para);

// While it lives, every `evento` ("INSERT", "UPDATE", "DELETE") on `tabela` of the
// test database `banco` ("arventis", ...) fails with "falha de teste", as a writer's
// statement the server refuses.
class FalhaNaTabela {
public:
    FalhaNaTabela(const QString &banco, const QString &tabela, const QString &evento);
    ~FalhaNaTabela();
    FalhaNaTabela(const FalhaNaTabela &) = delete;
    FalhaNaTabela &operator=(const FalhaNaTabela &) = delete;

private:
    QString gatilho_;
};

} // namespace arv::teste
