#include "core/text/datas.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/text/datas_partes.h"
#include "core/text/mensagens_datas.h"

namespace arv::texto {

namespace {

using namespace detalhe;

const QString msgAno = QStringLiteral("O ANO INFORMADO NÃO E VALIDO ");
const QString msgInformarAno = QStringLiteral("POR FAVOR INFORMAR O ANO");
const QString msgSemAno = QStringLiteral("NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO");

std::optional<QDate> sessao;

Checagem checarAnoNaTabela(const QString &ano)
{
    return anoCadastrado(ano) ? Checagem::aprovada() : Checagem::recusada(msgSemAno);
}

} // namespace

QDate dataSessao()
{
    if (!sessao)
        sessao = db::agora().date();
    return *sessao;
}

void definirDataSessao(QDate data) { sessao = data; }

QString textoDataSessao() { return FORMATAR_DATA(dataSessao()); }

bool anoCadastrado(QStringView ano)
{
    if (!numero(ano.toString()) || ano.size() != 4)
        return false;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(QStringLiteral("SELECT ANO FROM ARVENTIS_ANOS WHERE ANO = ?"), {ano.toString()}).has_value();
}

Checagem checarData(QStringView data)
{
    const auto dia = numero(parte(data, 1, 2));
    const auto mes = numero(parte(data, 4, 2));
    const QString anoTexto = parte(data, 7, 4);
    if (!dia || *dia > 31 || *dia == 0)
        return Checagem::recusada(msgDia);
    if (!mes || *mes > 12 || *mes == 0)
        return Checagem::recusada(msgMes);
    const auto ano = anoTexto.size() == 4 ? numero(anoTexto) : std::nullopt;
    if (*dia > diasNoMes(*mes, ano))
        return Checagem::recusada(msgDiaDoMes);
    if (anoTexto == u"0000")
        return Checagem::recusada(msgAno);
    if (anoTexto == u"____")
        return Checagem::recusada(msgInformarAno);
    return checarAnoNaTabela(anoTexto);
}

Checagem checarDataPassada(QStringView data)
{
    Checagem r = checarData(data);
    if (!r || data == textoDataSessao())
        return r;
    const Partes d = partesData(data);
    const Partes s = partesData(textoDataSessao());
    if (d.ano != s.ano)
        return d.ano > s.ano ? Checagem::recusada(QStringLiteral(
                   "O ANO INFORMADO E MAIOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO"))
                             : Checagem::aprovada();
    if (d.mes != s.mes)
        return d.mes > s.mes ? Checagem::recusada(QStringLiteral(
                   "O MES INFORMADO E MAIOR QUE O MES ATUAL-A DATA INFORMADA NÃO E VALIDA"))
                             : Checagem::aprovada();
    if (d.dia > s.dia)
        return Checagem::recusada(QStringLiteral(
            "O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA"));
    return Checagem::aprovada();
}

Checagem checarDataLancamento(QStringView data)
{
    Checagem r = checarData(data);
    if (!r || data == textoDataSessao())
        return r;
    if (comparar(partesData(data), partesData(textoDataSessao())) < 0)
        return Checagem::recusada(QStringLiteral(
            "O DATA INFORMADA NÃO E VALIDA E UMA DATA ARQUIVO ,PARA ESTE TIPO DE LANÇAMENTO  NÃO E PERMITIDA"));
    return Checagem::aprovada();
}

Checagem checarMesAno(QStringView mesAno)
{
    const auto mes = numero(parte(mesAno, 1, 2));
    const QString ano = parte(mesAno, 4, 4);
    if (!mes || *mes > 12 || *mes == 0)
        return Checagem::recusada(msgMes);
    if (ano == u"0000")
        return Checagem::recusada(msgAno);
    if (ano == u"____")
        return Checagem::recusada(msgInformarAno);
    return checarAnoNaTabela(ano);
}

Checagem checarDiaAno(QStringView diaAno)
{
    const auto dia = numero(parte(diaAno, 1, 2));
    const QString ano = parte(diaAno, 4, 4);
    if (!dia || *dia > 31 || *dia == 0)
        return Checagem::recusada(msgDia);
    if (ano == u"0000")
        return Checagem::recusada(msgAno);
    return checarAnoNaTabela(ano);
}

Checagem checarAno(QStringView ano)
{
    if (ano == u"0000")
        return Checagem::recusada(msgAno);
    if (ano == u"____")
        return Checagem::recusada(msgInformarAno);
    return checarAnoNaTabela(ano.toString());
}

QString OBTER_NOME_MES(QDate data)
{
    if (!data.isValid())
        return QString();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(QStringLiteral("SELECT MES FROM ZTR_MES WHERE MES_NR = ? LIMIT 1"), {data.month()})
        .value_or(QString());
}

QString OBTER_NOME_MES(QStringView data)
{
    const QString d = FORMATAR_DATA(data);
    return d.isEmpty() ? QString() : OBTER_NOME_MES(*lerDataBrasil(d));
}

QString FORMATAR_DATAHORA_UTC(QStringView data, QStringView hora)
{
    QString offset;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("CONFARV"));
    const db::Resultado r = c.consultar(QStringLiteral("SELECT HV, UTC FROM CONFARV_GERAL LIMIT 1"));
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        if (l.campo(u"UTC") == QStringLiteral("ADT")) {
            if (l.campo(u"HV") == QStringLiteral("S"))
                offset = QStringLiteral("-02:00");
            else if (l.campo(u"HV") == QStringLiteral("N"))
                offset = QStringLiteral("-03:00");
        }
    }
    return parte(data, 7, 4) + u'-' + parte(data, 4, 2) + u'-' + parte(data, 1, 2) + u'T' + parte(hora, 1, 2) + u':'
        + parte(hora, 4, 2) + u':' + parte(hora, 7, 2) + offset;
}

Compensacao checarDataCompensacao(QStringView data)
{
    const Partes p = partesData(data);
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT DATA, FT FROM ZTR_CALENDARIO WHERE MES = ? AND ANO = ? AND DIA = ? LIMIT 1"),
        {p.mes, p.ano, p.dia});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    if (l.campo(u"DATA") == QStringLiteral("SB"))
        return {true, QStringLiteral("A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO SABADO")};
    if (l.campo(u"DATA") == QStringLiteral("DO"))
        return {true, QStringLiteral("A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO DOMINGO")};
    if (l.campo(u"FT") == QStringLiteral("S"))
        return {true, QStringLiteral(" O DIA INFORMADO REFERE SE A UM FERIADO ")};
    return {};
}

} // namespace arv::texto
