#pragma once

// What the source files of the settlement data unit share: the connection, the
// tables of each side, the party name of a title and the work row of a marked
// title.

#include "finance/postings/settlement/baixa_dados.h"

#include <QSet>
#include <QString>

namespace arv::db {
class Linha;
}

namespace arv::lancamentos::baixa::detalhe {

inline const QString kConexao = QStringLiteral("ARVENTIS");

// The settlement screen, whose title-side writers record their failures under
// their own tags and names.
inline constexpr qint32 kFormulario = 63;
struct EscritorDaBaixa {
    QString etiqueta, nome;
};
// The title's own update (marking, unmarking, its status at conclusion).
inline EscritorDaBaixa escritorDoTitulo(Lado lado)
{
    return {QStringLiteral("F-0063-00042"), lado == Lado::Pagar ? QStringLiteral("GRAVAR_FIN_DESPESA_DUPLICATA ")
                                                                : QStringLiteral("GRAVAR_FIN_RECEITA_FATURA ")};
}
// The work row of a marked title.
inline EscritorDaBaixa escritorDoTrabalho(Lado lado)
{
    return {QStringLiteral("F-0063-00071"), lado == Lado::Pagar
                                                ? QStringLiteral("GRAVAR_ZXTEMP_DESPESA_DUPLICATA_BAIXA")
                                                : QStringLiteral("GRAVAR_fin_conta_opcx_baixa_ARQDADOS")};
}

// The tables and columns of one side.
struct Tabelas {
    QString titulo, numero, valor, lancamento, cabecalho, dataLancamento, notas, trabalho, codigoEstatistica,
        tabelaCodigo, chaveCodigo, nomeCodigo, baixado;
};

const Tabelas &tabelas(Lado lado);

// The tables of the connected database (lower case): registers the suite's other
// modules keep may be absent from a database, and a name is then simply not found.
const QSet<QString> &tabelasExistentes(db::Conexao &c);

// Joins of the party registers (by the header alias) and the name expression.
struct NomeParte {
    QString joins;
    QString expressao;
};

NomeParte nomeDaParte(db::Conexao &c, Lado lado, const QString &cabecalho);
// The party name of a title matched to a statement line.
NomeParte nomeDaParteDoExtrato(db::Conexao &c, const QString &cabecalho);

// A marked title's work row as read, and the columns of the side that read it.
LinhaTrabalho linhaTrabalho(const db::Linha &l, Lado lado);
QString colunasTrabalho(Lado lado);

} // namespace arv::lancamentos::baixa::detalhe
