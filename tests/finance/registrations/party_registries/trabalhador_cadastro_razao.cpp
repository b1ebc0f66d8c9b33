// One workstation for the registries' concurrency test: started by
// tst_cadastros_razao with the test's installation folder in ARVENTIS_HOME, it
// inserts parties into a register and prints the code each insert got.
//
//   trabalhador_cadastro_razao <tabela> <id> <quantas>
//   trabalhador_cadastro_razao <tabela> <id> <quantas> <tipo> <cnpj>
// With a type and a CNPJ it saves parties of that one document, as the
// registries that keep one party per CNPJ do (the accounting office, type 11,
// with its accountant's columns), and prints "RECUSADO" for each refusal; with
// type 7 and a CPF, partners of that one CPF, as the partner registry does.
#include "parties/registries/cadastro_razao_dados.h"

#include "core/db/conexao.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    partes::RegistroRazao r;
    r.tabela = a.at(1);
    const QString id = a.at(2);
    const int quantas = a.at(3).toInt();
    const bool unico = a.size() >= 6;
    const bool socio = unico && a.at(4) == u"7";
    if (socio) {
        r.temSocio = true;
        r.emissaoNula = true;
    } else if (unico && r.tabela == u"SIS_RS_CONTABILIDADE") {
        // The accounting office's register keeps its accountant; the others the template's columns.
        r.temFantasiaIe = false;
        r.temContador = true;
        r.emissaoNula = true;
    }
    if (unico && !socio && a.at(4) != u"11") {
        // Any other type: a register as the public-service-provider and union registries keep it.
        r.temFantasiaIe = true;
        r.temContador = false;
        r.emissaoNula = false;
        r.temEtiqueta = true;
        r.temContatoPrincipal = false;
        r.temReferencia = false;
        r.classe = QStringLiteral("J");
    }
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    for (int i = 0; i < quantas; ++i) {
        partes::DadosRazao d;
        d.IDcRS = QStringLiteral("1");
        d.RAZAO_SOCIAL = QStringLiteral("ESTACAO%1-PARTE%2").arg(id).arg(i);
        d.CNPJ = unico && !socio ? a.at(5) : QStringLiteral("__.___.___/____-__");
        d.TELEFONE = d.FAX = QStringLiteral("____-____");
        if (socio) {
            d.CNPJ.clear();
            d.CPF = a.at(5);
            d.CLASSE = QStringLiteral("F");
            d.CELULAR = d.TELEFONE;
        }
        if (unico) {
            d.IDtRS = a.at(4);
            const partes::Insercao feita = partes::inserirRazao(
                c, r, d, 100 + id.toInt(),
                {a.at(4).toInt(), socio ? QStringLiteral("PESSOA FISICA") : QStringLiteral("PESSOA JURIDICA"),
                 socio ? d.CPF : d.CNPJ});
            if (feita.recusa.isEmpty())
                std::printf("%lld:%s ", static_cast<long long>(feita.crs), qPrintable(d.RAZAO_SOCIAL));
            else
                std::printf("RECUSADO ");
            continue;
        }
        const qint64 crs = partes::inserirRazao(c, r, d, 100 + id.toInt()).crs;
        std::printf("%lld:%s ", static_cast<long long>(crs), qPrintable(d.RAZAO_SOCIAL));
    }
    std::fflush(stdout);
    return 0;
}
