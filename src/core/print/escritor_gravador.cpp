/*
 * Turns what the base writer does into a log instead of drawing it. Each hook appends one record
 * stamped with the writer's state at that moment, so the position it holds depends on whether the
 * base calls the hook before or after moving the cursor.
 */
#include "core/print/escritor_gravador.h"

namespace arv::impressao {

double EscritorGravador::larguraPagina() const
{
    return orientacao() == Orientacao::Paisagem ? medidas_.larguraPaisagem : medidas_.larguraRetrato;
}

double EscritorGravador::alturaPagina() const
{
    return orientacao() == Orientacao::Paisagem ? medidas_.alturaPaisagem : medidas_.alturaRetrato;
}

void EscritorGravador::registrar(Operacao::Tipo tipo, const QString &texto)
{
    Operacao op;
    op.tipo = tipo;
    op.texto = texto;
    op.x = x();
    op.y = y();
    op.pagina = paginas();
    op.tamanho = tamanhoFonte();
    op.negrito = negrito();
    op.orientacao = orientacao();
    operacoes_.push_back(op);
}

void EscritorGravador::desenhar(double x, double y, const QString &texto)
{
    registrar(Operacao::Tipo::Texto, texto);
    operacoes_.back().x = x;
    operacoes_.back().y = y;
}

void EscritorGravador::aoNovaPagina()
{
    // The base has already raised the page count but not yet reset the cursor: leaving page 1 is
    // recorded as page 2 with the old page's last position.
    registrar(Operacao::Tipo::NovaPagina);
}

void EscritorGravador::aoEncerrar()
{
    registrar(Operacao::Tipo::FimDocumento);
}

void EscritorGravador::aoMudarFonte()
{
    registrar(Operacao::Tipo::Fonte, nomeFonte());
}

void EscritorGravador::aoMudarOrientacao()
{
    registrar(Operacao::Tipo::Orientacao);
}

void EscritorGravador::aoTerminarLinha()
{
    // Runs after the cursor moved, so with the default measures ending the line at y 0 records x 0
    // and y 20.
    registrar(Operacao::Tipo::FimLinha);
}

std::vector<EscritorGravador::Operacao> EscritorGravador::textos() const
{
    std::vector<Operacao> r;
    for (const Operacao &op : operacoes_)
        if (op.tipo == Operacao::Tipo::Texto)
            r.push_back(op);
    return r;
}

QString EscritorGravador::textoDaLinha(int pagina, double y) const
{
    QString r;
    for (const Operacao &op : operacoes_)
        if (op.tipo == Operacao::Tipo::Texto && op.pagina == pagina && op.y == y)
            r += op.texto;
    return r;
}

} // namespace arv::impressao
