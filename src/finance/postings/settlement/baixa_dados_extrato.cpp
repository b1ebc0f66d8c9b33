// The bank statement of the settlement data unit: the file read line by line and
// each line matched against the open titles of its side.

#include "finance/postings/settlement/baixa_dados.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "finance/postings/settlement/baixa_dados_interno.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

namespace arv::lancamentos::baixa {

using namespace detalhe;
using texto::Dinheiro;

QString textoArquivoAusente()
{
    return QStringLiteral("POR FAVOR INFORMAR O ARQUIVO QUE DESEJA IMPORTAR !");
}

Extrato lerExtrato(const QByteArray &conteudo)
{
    // Banks write the statement in the workstation's code page; UTF-8 when it is valid.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(conteudo);
    if (utf8.hasError())
        texto = QString::fromLatin1(conteudo);

    Extrato e;
    const QStringList linhas = texto.split(u'\n');
    for (int i = 0; i < linhas.size(); ++i) {
        QString linha = linhas.at(i);
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        if (linha.trimmed().isEmpty())
            continue;
        const int numero = i + 1;
        const QStringList campos = linha.split(u';');
        if (campos.size() < 3) {
            e.erros << QStringLiteral("LINHA %1: A LINHA NÃO TEM DATA ;DESCRIÇÃO ;VALOR").arg(numero);
            continue;
        }
        LinhaExtrato l;
        l.linha = numero;
        l.data = campos.at(0).trimmed();
        l.descricao = campos.at(1).trimmed();
        l.valorTexto = campos.at(2).trimmed();
        if (!l.data.isEmpty()) {
            const std::optional<QDate> d = texto::lerDataBrasil(l.data);
            if (!d) {
                e.erros << QStringLiteral("LINHA %1: DATA INVALIDA (%2)").arg(numero).arg(l.data);
                continue;
            }
            l.dataLida = *d;
        }
        const std::optional<Dinheiro> valor = Dinheiro::doBrasil(l.valorTexto);
        if (!valor) {
            e.erros << QStringLiteral("LINHA %1: VALOR INVALIDO (%2)").arg(numero).arg(l.valorTexto);
            continue;
        }
        l.valor = *valor;
        e.linhas.push_back(l);
    }
    return e;
}

std::optional<Extrato> lerArquivoExtrato(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return lerExtrato(f.readAll());
}

std::vector<Casamento> conciliarExtrato(const std::vector<LinhaExtrato> &linhas)
{
    std::vector<Casamento> resultado(linhas.size());
    if (linhas.empty())
        return resultado;
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    QSet<qint32> usados[2];
    for (size_t i = 0; i < linhas.size(); ++i) {
        const LinhaExtrato &l = linhas[i];
        if (l.valor == Dinheiro())
            continue;
        const Lado lado = l.valor > Dinheiro() ? Lado::Receber : Lado::Pagar;
        const Tabelas &t = tabelas(lado);
        const NomeParte nome = nomeDaParte(c, lado, QStringLiteral("B"));
        const Dinheiro valor = l.valor > Dinheiro() ? l.valor : -l.valor;
        db::Consulta q(QStringLiteral("SELECT A.") + t.numero + QStringLiteral(" AS NUMERO, A.NR_PAR, TR.TIPO_RS, ")
                           + nome.expressao + QStringLiteral(" AS RAZAO_SOCIAL FROM ") + t.titulo
                           + QStringLiteral(" A LEFT JOIN ") + t.cabecalho + QStringLiteral(" B ON B.") + t.lancamento
                           + QStringLiteral(" = A.") + t.lancamento
                           + QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = B.IDtRS") + nome.joins
                           + QStringLiteral(" WHERE A.SIT_REG = 'E' AND COALESCE(A.SPS, 0) < ? AND A.") + t.valor
                           + QStringLiteral(" = ?"),
                       {kStatusFechado, valor.paraBanco()});
        if (l.dataLida.isValid()) {
            const QString d = l.dataLida.toString(QStringLiteral("yyyy-MM-dd"));
            q.add(QStringLiteral("AND (A.DT_VCTO = ? OR A.DT_PPGTO = ?)"), {d, d});
        }
        q.add(QStringLiteral("ORDER BY A.") + t.numero);
        QSet<qint32> &usadosLado = usados[lado == Lado::Pagar ? 1 : 0];
        for (const db::Linha &r : c.consultar(q)) {
            const qint32 nr = static_cast<qint32>(r.inteiro(u"NUMERO"));
            if (usadosLado.contains(nr))
                continue;
            usadosLado.insert(nr);
            resultado[i] = {true, nr, r.texto(u"NR_PAR"), r.texto(u"TIPO_RS"), r.texto(u"RAZAO_SOCIAL")};
            break;
        }
    }
    return resultado;
}

} // namespace arv::lancamentos::baixa
