#pragma once

#include "core/db/configuracao.h"
#include "core/db/resultado.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/ui/grade.h"

#include <QComboBox>
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// What the files of the current-account screen share: its tab pages, its own mode
// word, the texts and limit of its lists and the readers of the values the lists
// show.
namespace arv::tesouraria::ctacorrente {

// Pages of TABGERAL.
enum Aba { Conta, Pesquisar, MaisDetalhes, Baixa, Limites, Estornar, Aplicacoes, Extrato, Informacao };

// The mode of a chosen account, beside the shared mode words.
inline constexpr QStringView kSelecionar = u"SELECIONAR";
inline const QString kSemSelecao = QStringLiteral("NÃO OCORREU SELEÇÃO DOS ITEMS SELECIONADOS");
inline const QString kTipoContaCorrente = QStringLiteral("CONTA CORRENTE");

inline QString textoCampo(const db::Campo &c)
{
    return c.value_or(QString());
}

inline QString textoData(const std::optional<QDate> &d)
{
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

inline QString textoDinheiro(const std::optional<texto::Dinheiro> &v)
{
    return v ? v->formatar() : QString();
}

inline QString codigoDe(const QComboBox *combo, const char *tabela, const char *colunaTexto, const char *colunaCodigo)
{
    return QString::number(db::OBTER_CODIGO(combo->currentText(), QString::fromLatin1(tabela),
                                            QString::fromLatin1(colunaTexto), QString::fromLatin1(colunaCodigo)));
}

} // namespace arv::tesouraria::ctacorrente
