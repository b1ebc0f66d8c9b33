// The bank statement of the settlement data unit: the file read line by line and
// its lines matched against the titles of their side, many lines per query.

#include "finance/postings/settlement/baixa_dados.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "core/text/numero_texto.h"
#include "core/text/texto_arquivo.h"
#include "finance/postings/settlement/baixa_dados_interno.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace arv::lancamentos::baixa {

using namespace detalhe;
using texto::Dinheiro;

QString textoArquivoAusente()
{
    return QStringLiteral("POR FAVOR INFORMAR O ARQUIVO QUE DESEJA IMPORTAR !");
}

namespace {

// Errors shown in the box; the rest are counted.
constexpr int kErrosMostrados = 20;
// A field quoted in an error is cut: a line of any length stays one short line.
constexpr int kTrechoCitado = 40;
// Statement lines matched per query: a few queries for the longest statement.
constexpr size_t kLinhasPorConsulta = 1000;

const QString kLinhaEsperada = QStringLiteral("DATA ;DESCRIÇÃO ;VALOR");

// A field of the file as an error may quote it: printable text only, cut short.
QString citar(const QString &campo)
{
    return texto::trechoImprimivel(campo, kTrechoCitado);
}

Extrato recusado(const QString &texto)
{
    Extrato e;
    e.recusa = texto;
    return e;
}

QString textoMaisLinhas()
{
    return QStringLiteral("O ARQUIVO TEM MAIS DE %1 LINHAS, O LIMITE DE UM EXTRATO: DIVIDA O EXTRATO EM PARTES MENORES")
        .arg(kLinhasMaximasExtrato);
}

} // namespace

Extrato lerExtrato(const QByteArray &conteudo)
{
    // A UTF-16 file would read as one control character after each letter.
    if (texto::codificacaoMarcada(conteudo) == u"UTF-16")
        return recusado(QStringLiteral("O ARQUIVO ESTÁ GRAVADO EM UTF-16: GRAVE O EXTRATO COMO TEXTO (ANSI OU UTF-8), "
                                       "UMA LINHA POR LANÇAMENTO: ")
                        + kLinhaEsperada);
    // Banks write the statement in the workstation's code page; UTF-8 when it is valid.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(conteudo);
    if (utf8.hasError())
        texto = QString::fromLatin1(conteudo);

    Extrato e;
    int lidas = 0;
    int numero = 0;
    // Line by line over the text itself: no list of every line is built first.
    for (qsizetype inicio = 0; inicio <= texto.size();) {
        qsizetype fim = texto.indexOf(u'\n', inicio);
        if (fim < 0)
            fim = texto.size();
        QStringView linha = QStringView(texto).mid(inicio, fim - inicio);
        inicio = fim + 1;
        ++numero;
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        if (linha.trimmed().isEmpty())
            continue;
        if (++lidas > kLinhasMaximasExtrato)
            return recusado(textoMaisLinhas());
        if (!texto::linhaDeTexto(linha)) {
            e.erros << QStringLiteral("LINHA %1: A LINHA TEM CARACTERES QUE NÃO SÃO TEXTO, ESPERAVA %2")
                           .arg(numero)
                           .arg(kLinhaEsperada);
            continue;
        }
        const QList<QStringView> campos = linha.split(u';');
        if (campos.size() < 3) {
            e.erros << QStringLiteral("LINHA %1: A LINHA NÃO TEM %2").arg(numero).arg(kLinhaEsperada);
            continue;
        }
        LinhaExtrato l;
        l.linha = numero;
        l.data = campos.at(0).trimmed().toString();
        l.descricao = campos.at(1).trimmed().toString();
        l.valorTexto = campos.at(2).trimmed().toString();
        if (!l.data.isEmpty()) {
            const std::optional<QDate> d = texto::lerDataBrasil(l.data);
            if (!d) {
                e.erros << QStringLiteral("LINHA %1: DATA INVALIDA (%2), ESPERAVA DD/MM/AAAA").arg(numero).arg(citar(l.data));
                continue;
            }
            l.dataLida = *d;
        }
        // An amount no money column holds matches no title and cannot be summed.
        const std::optional<Dinheiro> valor = Dinheiro::doBrasil(l.valorTexto);
        if (!valor || !texto::cabeNaColuna(*valor)) {
            e.erros << QStringLiteral("LINHA %1: VALOR INVALIDO (%2), ESPERAVA UM VALOR COMO 1.234,56 OU -1.234,56 "
                                      "(ATÉ %3)")
                           .arg(numero)
                           .arg(citar(l.valorTexto), texto::kMaiorValorColuna.formatar());
            continue;
        }
        l.valor = *valor;
        const std::optional<Dinheiro> soma = l.valor > Dinheiro() ? texto::somarVerificado(e.depositos, l.valor)
                                                                  : texto::somarVerificado(e.saques, -l.valor);
        if (!soma)
            return recusado(QStringLiteral("OS VALORES DO EXTRATO SOMAM MAIS DO QUE O SISTEMA PODE GUARDAR, O ARQUIVO "
                                           "NÃO FOI IMPORTADO"));
        (l.valor > Dinheiro() ? e.depositos : e.saques) = *soma;
        e.linhas.push_back(l);
    }
    return e;
}

std::optional<Extrato> lerArquivoExtrato(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the limit, so that a device without a size is bounded too.
    const QByteArray conteudo = f.read(kBytesMaximosExtrato + 1);
    if (conteudo.size() > kBytesMaximosExtrato)
        return recusado(QStringLiteral("O ARQUIVO TEM MAIS DE %1 MB, O LIMITE DE UM EXTRATO: DIVIDA O EXTRATO EM "
                                       "PARTES MENORES")
                            .arg(kBytesMaximosExtrato / (1024 * 1024)));
    return lerExtrato(conteudo);
}

QString textoLinhasNaoLidas(const QStringList &erros)
{
    QString t = QStringLiteral("LINHAS DO EXTRATO QUE NÃO PUDERAM SER LIDAS:\n") + erros.mid(0, kErrosMostrados).join(u'\n');
    if (erros.size() > kErrosMostrados)
        t += QStringLiteral("\n... E MAIS %1 LINHAS, %2 AO TODO").arg(erros.size() - kErrosMostrados).arg(erros.size());
    return t;
}

std::vector<Casamento> conciliarExtrato(const std::vector<LinhaExtrato> &linhas)
{
    std::vector<Casamento> resultado(linhas.size());
    if (linhas.empty())
        return resultado;
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    for (const Lado lado : {Lado::Receber, Lado::Pagar}) {
        const Tabelas &t = tabelas(lado);
        const NomeParte nome = nomeDaParteDoExtrato(c, QStringLiteral("B"));
        // A deposit is looked up by the receivable's forecast payment date, a
        // withdrawal by the bill's own date.
        const QString coluna = lado == Lado::Receber ? QStringLiteral("DT_PPGTO") : QStringLiteral("DT_DUPLI");
        std::vector<size_t> doLado;
        for (size_t i = 0; i < linhas.size(); ++i)
            if (linhas[i].valor != Dinheiro() && (linhas[i].valor > Dinheiro()) == (lado == Lado::Receber))
                doLado.push_back(i);
        for (size_t lote = 0; lote < doLado.size(); lote += kLinhasPorConsulta) {
            const size_t fimLote = std::min(doLado.size(), lote + kLinhasPorConsulta);
            // The candidates of every line of the batch: its amount, and its date
            // when it has one (the lines without a date take any date).
            QSet<QString> valores, datas, valoresSemData;
            for (size_t k = lote; k < fimLote; ++k) {
                const LinhaExtrato &l = linhas[doLado[k]];
                const QString v = (l.valor > Dinheiro() ? l.valor : -l.valor).paraBanco();
                valores.insert(v);
                if (l.dataLida.isValid())
                    datas.insert(l.dataLida.toString(QStringLiteral("yyyy-MM-dd")));
                else
                    valoresSemData.insert(v);
            }
            const auto marcadores = [](const QSet<QString> &s, db::Parametros &p) {
                QStringList m;
                for (const QString &x : s) {
                    p.emplace_back(x);
                    m << QStringLiteral("?");
                }
                return m.join(u", ");
            };
            db::Parametros p;
            const QString emValores = marcadores(valores, p);
            QStringList porData;
            if (!datas.isEmpty())
                porData << QStringLiteral("A.") + coluna + QStringLiteral(" IN (") + marcadores(datas, p) + u')';
            if (!valoresSemData.isEmpty())
                porData << QStringLiteral("A.") + t.valor + QStringLiteral(" IN (") + marcadores(valoresSemData, p) + u')';
            const db::Consulta q(
                QStringLiteral("SELECT A.") + t.numero + QStringLiteral(" AS NUMERO, A.") + t.valor
                    + QStringLiteral(" AS VALOR, A.") + coluna
                    + QStringLiteral(" AS DATA, A.NR_PAR, TR.TIPO_RS, ") + nome.expressao
                    + QStringLiteral(" AS RAZAO_SOCIAL FROM ") + t.titulo + QStringLiteral(" A LEFT JOIN ") + t.cabecalho
                    + QStringLiteral(" B ON B.") + t.lancamento + QStringLiteral(" = A.") + t.lancamento
                    + QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO TR ON TR.IDtRS = B.IDtRS") + nome.joins
                    + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.") + t.valor + QStringLiteral(" IN (") + emValores
                    + QStringLiteral(") AND (") + porData.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY A.")
                    + t.numero,
                p);
            const db::Resultado candidatos = c.consultar(q);
            // The candidates of each amount, in number order.
            QHash<qint64, std::vector<int>> porValor;
            for (int r = 0; r < candidatos.linhas(); ++r)
                if (const std::optional<Dinheiro> v = candidatos[r].dinheiro(u"VALOR"))
                    porValor[v->centavos()].push_back(r);
            for (size_t k = lote; k < fimLote; ++k) {
                const LinhaExtrato &l = linhas[doLado[k]];
                const Dinheiro valor = l.valor > Dinheiro() ? l.valor : -l.valor;
                const QString data = l.dataLida.isValid() ? l.dataLida.toString(QStringLiteral("yyyy-MM-dd")) : QString();
                for (const int i : porValor.value(valor.centavos())) {
                    const db::Linha &r = candidatos[i];
                    if (!data.isEmpty() && r.texto(u"DATA") != data)
                        continue;
                    resultado[doLado[k]] = {true, static_cast<qint32>(r.inteiro(u"NUMERO")), r.texto(u"NR_PAR"),
                                            r.texto(u"TIPO_RS"), r.texto(u"RAZAO_SOCIAL")};
                    break;
                }
            }
        }
    }
    return resultado;
}

} // namespace arv::lancamentos::baixa
