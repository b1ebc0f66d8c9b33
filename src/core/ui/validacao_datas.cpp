/*
 * Checks typed dates, periods and the date filter of the query screens. The rules are in texto and
 * db; the functions here pass the input on and show the outcome, either through mostrar(), which
 * uses the plain MSG box, or through avisar(), which uses an information icon and a fixed title.
 * Several rules receive db::anoCadastrado as an argument, so the year lookup is chosen here.
 */
#include "core/ui/validacao.h"

#include "core/records/consultas_validacao.h"
#include "core/text/datas.h"
#include "core/text/filtro_data.h"
#include "core/ui/mensagens.h"

#include <QComboBox>
#include <QLineEdit>

namespace arv::ui {

namespace {

const QString tituloAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

bool mostrar(const texto::Checagem &c)
{
    if (!c.ok && !c.mensagem.isEmpty())
        MSG(c.mensagem);
    return c.ok;
}

// Opens its box on any failure, even one with an empty message, where mostrar() would stay quiet.
bool avisar(const texto::Checagem &c)
{
    if (!c.ok)
        Mensagens::atual().mostrar(nullptr, c.mensagem, tituloAviso, Mensagens::Icone::Informacao,
                                   Mensagens::Botoes::Ok);
    return c.ok;
}

} // namespace

bool CONSISTIR_DATA(const QString &data) { return mostrar(texto::checarData(data, db::anoCadastrado)); }
bool CONSISTIR_DATA_PASSADA(const QString &data, QDate hoje)
{
    return mostrar(texto::checarDataPassada(data, hoje, db::anoCadastrado));
}
bool CONSISTIR_DATA_LANCAMENTO(const QString &data, QDate hoje)
{
    return mostrar(texto::checarDataLancamento(data, hoje, db::anoCadastrado));
}
bool CONSISTIR_MES_ANO(const QString &mesAno) { return mostrar(texto::checarMesAno(mesAno, db::anoCadastrado)); }
// Day and month carry no year, so no year lookup is passed.
bool CONSISTIR_DIA_MES(const QString &diaMes) { return mostrar(texto::checarDiaMes(diaMes)); }
bool CONSISTIR_DIA_ANO(const QString &diaAno) { return mostrar(texto::checarDiaAno(diaAno, db::anoCadastrado)); }
bool CONSISTIR_ANO(const QString &ano) { return mostrar(texto::checarAno(ano, db::anoCadastrado)); }
bool CONSISTIR_PERIODO(const QString &inicio, const QString &fim) { return avisar(texto::checarPeriodo(inicio, fim)); }

bool CONSISTIR_DATA_COMPENSACAO(const QString &data)
{
    const db::Compensacao c = db::checarDataCompensacao(data);
    if (c.naoCompensa)
        MSG(c.mensagem);
    // The answer runs opposite to the other checks here: true comes after a message and means the
    // date does not clear, so it must not be read as leave to go on.
    return c.naoCompensa;
}

bool CONSISTIR_FILTRO_DATA(const QComboBox &legenda, const QComboBox &tipo, const QLineEdit &data,
                           const QLineEdit &inicio, const QLineEdit &fim, const QComboBox &periodo,
                           const QComboBox &ano)
{
    // The rule gets the current texts of the seven controls as strings and so works without the
    // widgets.
    texto::EntradasFiltroData e;
    e.legenda = legenda.currentText();
    e.tipo = tipo.currentText();
    e.data = data.text();
    e.inicio = inicio.text();
    e.fim = fim.text();
    e.periodo = periodo.currentText();
    e.ano = ano.currentText();
    return avisar(texto::checarFiltroData(e));
}

} // namespace arv::ui
